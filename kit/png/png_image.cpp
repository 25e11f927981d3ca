#include "kit/png/png_image.h"

#include "kit/kit.h"
#include "kit/png/png_writer.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>

namespace kit::png {

namespace {

struct ReadSource {
    const uint8_t* data;
    size_t size;
    size_t at;
    char problem[200];
};

void takeBytes(png_structp png, png_bytep out, size_t size) {
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    if (source->size - source->at < size) png_error(png, "the file ends too early");
    std::copy_n(source->data + source->at, size, out);
    source->at += size;
}

[[noreturn]] void keepProblem(png_structp png, png_const_charp message) {
    auto* source = static_cast<ReadSource*>(png_get_error_ptr(png));
    std::snprintf(source->problem, sizeof source->problem, "%s", message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

struct Header {
    png_uint_32 width;
    png_uint_32 height;
    int colourType;
    int bitDepth;
    png_color colours[256];
    int colourCount;
    png_byte alphas[256]; // tRNS of a palette image
    int alphaCount;
    bool transparency; // a tRNS chunk of any kind
};

// The parts below run between setjmp and the end of their step in C terms only: libpng
// reports an error by a jump back to setjmp, which must pass no C++ object.
bool readHeader(png_structp png, png_infop info, Header& header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.bitDepth, &header.colourType,
                 nullptr, nullptr, nullptr);
    png_colorp colours = nullptr;
    header.colourCount = 0;
    if (png_get_PLTE(png, info, &colours, &header.colourCount) == 0) header.colourCount = 0;
    std::copy_n(colours, header.colourCount, header.colours);
    header.alphaCount = 0;
    header.transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (header.transparency && header.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_bytep alphas = nullptr;
        png_get_tRNS(png, info, &alphas, &header.alphaCount, nullptr);
        std::copy_n(alphas, header.alphaCount, header.alphas);
    }
    return true;
}

// Reads the rows as one byte a pixel (indices, or greys scaled to 8 bits) or as 0xAARRGGBB.
bool readRows(png_structp png, png_infop info, bool asIndices, bool grey, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_strip_16(png);
    png_set_packing(png);
    if (asIndices) {
        // Only for greys: libpng expands a palette picture's indices to colours with it too.
        if (grey) png_set_expand_gray_1_2_4_to_8(png);
    } else {
        png_set_expand(png); // palette to colours, greys to 8 bits, tRNS to alpha
        png_set_gray_to_rgb(png);
        if constexpr (std::endian::native == std::endian::little) {
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
            png_set_bgr(png);
        } else {
            png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
            png_set_swap_alpha(png);
        }
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// The one palette entry a palette image makes wholly transparent while all others it names
// stay opaque, or -1 when there is none; -2 when its transparency is of any other kind.
int transparentEntry(const Header& header) {
    int entry = -1;
    for (int i = 0; i < header.alphaCount; ++i) {
        if (header.alphas[i] == 255) continue;
        if (header.alphas[i] != 0 || entry >= 0) return -2;
        entry = i;
    }
    return entry;
}

std::string decodeRead(ReadSource& source, png_structp png, png_infop info, PngImage& image) {
    Header header{};
    if (!readHeader(png, info, header)) return std::string("not a PNG image: ") + source.problem;
    image.width = int(header.width);
    image.height = int(header.height);
    const size_t count = size_t(header.width) * header.height;
    const bool palette = header.colourType == PNG_COLOR_TYPE_PALETTE && header.bitDepth <= 8;
    const int transparent = palette ? transparentEntry(header) : -1;
    const bool grey = header.colourType == PNG_COLOR_TYPE_GRAY && !header.transparency;
    const bool asIndices = (palette && transparent != -2) || grey;
    std::vector<png_bytep> rows(header.height);
    if (asIndices) {
        image.indices.resize(count);
        for (png_uint_32 y = 0; y < header.height; ++y)
            rows[y] = image.indices.data() + size_t(y) * header.width;
    } else {
        image.pixels.resize(count);
        for (png_uint_32 y = 0; y < header.height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + size_t(y) * header.width);
    }
    if (!readRows(png, info, asIndices, grey, rows.data()))
        return std::string("not a PNG image: ") + source.problem;
    if (!asIndices) return "";
    if (grey) {
        for (uint32_t level = 0; level < 256; ++level)
            image.palette.push_back(0xFF000000u | level << 16 | level << 8 | level);
    } else {
        for (int i = 0; i < header.colourCount; ++i) {
            const png_color& c = header.colours[i];
            image.palette.push_back(0xFF000000u | uint32_t(c.red) << 16 | uint32_t(c.green) << 8 |
                                    c.blue);
        }
        if (transparent >= 0 && size_t(transparent) < image.palette.size())
            image.palette[size_t(transparent)] &= 0x00FFFFFF;
    }
    image.pixels.resize(count);
    for (size_t at = 0; at < count; ++at) {
        const uint8_t index = image.indices[at];
        // An index beyond a short palette shows as opaque black, as viewers show it.
        image.pixels[at] = index < image.palette.size() ? image.palette[index] : 0xFF000000u;
    }
    return "";
}

} // namespace

std::string encodePng(const PngImage& image, std::vector<uint8_t>& bytes) {
    const size_t count = size_t(image.width) * size_t(image.height);
    const bool indexed = !image.indices.empty();
    if (image.width <= 0 || image.height <= 0 ||
        (indexed ? image.indices.size() != count : image.pixels.size() != count) ||
        (indexed && (image.palette.empty() || image.palette.size() > 256)))
        return "cannot make an image of " + std::to_string(image.width) + " x " +
               std::to_string(image.height) + " pixels from what was given";
    if (!indexed)
        return writePngBytes({image.width, image.height, RowForm::Argb, image.pixels.data(), {}},
                             bytes);
    // An index past the colours given shows as opaque white, as the entries of a palette
    // that are never set do.
    std::vector<uint32_t> palette = image.palette;
    const uint8_t highest = *std::max_element(image.indices.begin(), image.indices.end());
    if (highest >= palette.size()) palette.resize(size_t(highest) + 1, 0xFFFFFFFFu);
    return writePngBytes(
        {image.width, image.height, RowForm::Indexed, image.indices.data(), palette}, bytes);
}

std::string decodePng(const std::vector<uint8_t>& bytes, PngImage& image, int maxWidth,
                      int maxHeight) {
    image = {};
    // The signature, then the IHDR chunk: width and height as big-endian words at 16 and 20.
    static constexpr uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), bytes.begin()))
        return "not a PNG image";
    const auto bigEndian = [&](size_t at) {
        return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
               uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
    };
    const uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width > static_cast<uint32_t>(maxWidth) || height > static_cast<uint32_t>(maxHeight))
        return "the image is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight);
    ReadSource source{bytes.data(), bytes.size(), 0, {}};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, keepProblem, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "cannot read the PNG: out of memory";
    }
    png_set_read_fn(png, &source, takeBytes);
    const std::string problem = decodeRead(source, png, info, image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!problem.empty()) image = {};
    return problem;
}

std::string writePngFile(const std::string& path, const PngImage& image) {
    std::vector<uint8_t> bytes;
    if (std::string problem = encodePng(image, bytes); !problem.empty()) return problem;
    if (writeHostFile(path, bytes.data(), bytes.size()) != 0) return "cannot write " + path;
    return "";
}

std::string readPngFile(const std::string& path, PngImage& image, int maxWidth, int maxHeight) {
    // A PNG of the largest size allowed is far below this even uncompressed.
    constexpr size_t Limit = 64 * 1024 * 1024;
    std::vector<uint8_t> bytes;
    if (readHostFile(path, Limit, bytes) != 0) return "cannot read " + path + ": " + errorText();
    if (bytes.size() > Limit) return path + " is too large for a PNG of a picture";
    if (std::string problem = decodePng(bytes, image, maxWidth, maxHeight); !problem.empty())
        return path + ": " + problem;
    return "";
}

} // namespace kit::png
