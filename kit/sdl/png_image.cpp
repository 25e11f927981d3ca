/*
 * Converts a PngImage to PNG bytes and back through SDL_image, with file versions wrapped around
 * the in-memory ones. Encoding checks the image, copies it into an SDL surface and saves that to a
 * stream whose callbacks append to the caller's vector. Decoding checks the size in the header
 * before SDL_image unpacks anything, then fills `pixels`, and `indices` and `palette` too when the
 * file loads as paletted. Non-empty `indices` are what make an image paletted to the encoder.
 * Problems come back as text, with an empty string for success.
 */
#include "kit/sdl/png_image.h"

#include "kit/kit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kit::sdl {

namespace {

using Bytes = std::vector<uint8_t>;

// SDL_image writes through an SDL_RWops; this one appends to a vector.
Sint64 vectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Bytes*>(rw->hidden.unknown.data1)->size());
}
// Position and end are the same place because writes only append, so both questions get the
// vector's size. Any real move is refused with -1, SDL's error value.
Sint64 vectorSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // The encoder only asks where it stands; the bytes are written in one run.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return vectorSize(rw);
    return -1;
}
size_t vectorRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Returns the number of objects, not bytes, as SDL_RWops expects; a smaller number would mean a
// failed write.
size_t vectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<Bytes*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}
// Frees only the stream made by SDL_AllocRW; the vector belongs to encodePng's caller.
int vectorClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::string sdlProblem(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Splits 0xAARRGGBB into channels: 0x80FF0000 becomes r 255, g 0, b 0, a 128. argbOf is the exact
// inverse.
SDL_Color colourOf(uint32_t argb) {
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
            static_cast<Uint8>(argb >> 24)};
}
uint32_t argbOf(const SDL_Color& colour) {
    return static_cast<uint32_t>(colour.a) << 24 | static_cast<uint32_t>(colour.r) << 16 |
           static_cast<uint32_t>(colour.g) << 8 | colour.b;
}

// Relies on encodePng having checked the sizes, as the copies below read width * height entries
// unconditionally. A null result leaves the reason in SDL_GetError.
Surface surfaceOf(const PngImage& image) {
    const bool indexed = !image.indices.empty();
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, indexed ? 8 : 32,
                                                   indexed ? SDL_PIXELFORMAT_INDEX8
                                                           : SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return surface;
    const int bytesPerPixel = indexed ? 1 : 4;
    const auto* from = indexed ? static_cast<const void*>(image.indices.data())
                               : static_cast<const void*>(image.pixels.data());
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because SDL may pad its rows: 37 one-byte indices can occupy a row of
        // 40 bytes, while the image's own rows are packed.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<const uint8_t*>(from) + y * image.width * bytesPerPixel,
                    static_cast<size_t>(image.width * bytesPerPixel));
    }
    if (indexed) {
        std::vector<SDL_Color> colours(image.palette.size());
        std::transform(image.palette.begin(), image.palette.end(), colours.begin(), colourOf);
        SDL_SetPaletteColors(surface->format->palette, colours.data(), 0,
                             static_cast<int>(colours.size()));
    }
    return surface;
}

} // namespace

std::string encodePng(const PngImage& image, std::vector<uint8_t>& bytes) {
    const size_t count = static_cast<size_t>(image.width) * image.height;
    const bool indexed = !image.indices.empty();
    // Positive sizes are tested first, since `count` means nothing for negative ones. The limit of
    // 256 colours is what an 8-bit index can address.
    if (image.width <= 0 || image.height <= 0 ||
        (indexed ? image.indices.size() != count : image.pixels.size() != count) ||
        (indexed && (image.palette.empty() || image.palette.size() > 256)))
        return "cannot make an image of " + std::to_string(image.width) + " x " +
               std::to_string(image.height) + " pixels from what was given";
    const Surface surface = surfaceOf(image);
    if (!surface) return sdlProblem("cannot make an image");
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return sdlProblem("cannot make an image");
    // Needed because vectorWrite appends. Coming after the checks, it leaves the caller's bytes
    // untouched when the image is refused.
    bytes.clear();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = vectorSize;
    rw->seek = vectorSeek;
    rw->read = vectorRead;
    rw->write = vectorWrite;
    rw->close = vectorClose;
    // The 1 has SDL_image close the stream, which runs vectorClose, so `rw` must not be used or
    // freed afterwards.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) return sdlProblem("cannot encode the PNG");
    return "";
}

std::string decodePng(const std::vector<uint8_t>& bytes, PngImage& image, int maxWidth,
                      int maxHeight) {
    // Starting empty matters beyond tidiness: the palette is built with push_back, and leftover
    // indices would make a true-colour picture look paletted.
    image = {};
    // The signature, then the IHDR chunk: width and height as big-endian words at 16 and 20.
    static constexpr uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), bytes.begin()))
        return "not a PNG image";
    // Reads four bytes from `at`; the minimum of 24 bytes checked above covers the word at 20.
    // Bytes 00 00 01 40 give 320.
    const auto bigEndian = [&](size_t at) {
        return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
               uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
    };
    const uint32_t width = bigEndian(16), height = bigEndian(20);
    // Compared as unsigned, so a size with its top bit set counts as huge rather than negative.
    if (width > static_cast<uint32_t>(maxWidth) || height > static_cast<uint32_t>(maxHeight))
        return "the image is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return sdlProblem("cannot read the PNG");
    const Surface loaded(IMG_LoadPNG_RW(rw));
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here, before the check, for success
    // and failure alike.
    SDL_RWclose(rw);
    if (!loaded) return sdlProblem("not a PNG image");
    image.width = loaded->w;
    image.height = loaded->h;
    const size_t count = static_cast<size_t>(image.width) * image.height;
    if (loaded->format->format == SDL_PIXELFORMAT_INDEX8 && loaded->format->palette) {
        const SDL_Palette& palette = *loaded->format->palette;
        for (int i = 0; i < palette.ncolors; ++i)
            image.palette.push_back(argbOf(palette.colors[i]));
        // On an indexed surface the colour key is a palette index. Its entry keeps its colour but
        // loses its alpha, 0xFF00FF00 becoming 0x0000FF00, and this must precede the loop that
        // looks pixels up in the palette.
        if (Uint32 key = 0; SDL_GetColorKey(loaded.get(), &key) == 0 && key < image.palette.size())
            image.palette[key] &= 0x00FFFFFF;
        image.indices.resize(count);
        image.pixels.resize(count);
        for (int y = 0; y < image.height; ++y) {
            const auto* row = static_cast<const uint8_t*>(loaded->pixels) + y * loaded->pitch;
            for (int x = 0; x < image.width; ++x) {
                const uint8_t index = row[x];
                const size_t at = static_cast<size_t>(y) * image.width + x;
                image.indices[at] = index;
                // An index beyond a short palette shows as opaque black, as viewers show it.
                image.pixels[at] =
                    index < image.palette.size() ? image.palette[index] : 0xFF000000u;
            }
        }
        return "";
    }
    // Other formats are brought to the 32-bit layout of `pixels`, so whole rows can be copied;
    // `indices` and `palette` stay empty.
    const Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return sdlProblem("cannot read the PNG's pixels");
    image.pixels.resize(count);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + static_cast<size_t>(y) * image.width,
                    static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                    static_cast<size_t>(image.width) * 4);
    }
    return "";
}

std::string writePngFile(const std::string& path, const PngImage& image) {
    std::vector<uint8_t> bytes;
    // The PNG is complete in memory before the path is touched, so an image that cannot be encoded
    // leaves an existing file alone.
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

} // namespace kit::sdl
