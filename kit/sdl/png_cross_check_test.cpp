// The kit's PNG files (kit/png) against SDL_image, a second reader: what the kit writes reads
// back the same through it, and the kit reads every kind of PNG file as it reads them.
#include "kit/png/png_file.h"
#include "kit/png/png_image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

namespace kit::png {
namespace {

// Checks the kit's PNG writer and reader against two other libraries. One test encodes made-up
// pixels with encodePng and reads the bytes back through sdlRead. The other writes fixtures of
// many colour types and depths with libpng, then asks decodePng and SDL_image for the same
// picture. SdlImage holds that second opinion in the form the tests compare: size, indices,
// palette and pixels. A failed read or a failed fixture comes back empty instead of throwing, so
// each test has to check the size or the byte count before it trusts the rest.
struct SdlImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices; // only for what SDL_image reads as 8-bit palette pictures
    std::vector<uint32_t> palette;
    std::vector<uint32_t> pixels; // 0xAARRGGBB
};

// The PNG as SDL_image reads it: a palette picture with its indices and colours (the colour
// key transparent), anything else converted to 0xAARRGGBB.
SdlImage sdlRead(const std::vector<uint8_t>& png) {
    SdlImage image;
    // The 1 hands the stream to SDL_image, which closes it even when the load fails; the bytes
    // stay with the caller.
    SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    if (read == nullptr) return image;
    image.width = read->w;
    image.height = read->h;
    if (read->format->format == SDL_PIXELFORMAT_INDEX8 && read->format->palette) {
        for (int i = 0; i < read->format->palette->ncolors; ++i) {
            const SDL_Color& c = read->format->palette->colors[i];
            // Packed in the same order as `pixels`, so both can be compared as plain 32-bit
            // numbers.
            image.palette.push_back(uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 |
                                    c.b);
        }
        // SDL_GetColorKey returns 0 only when the surface has a key. Clearing the alpha alone
        // keeps the entry's RGB, so a wrong colour under the transparency still shows up in the
        // comparison.
        if (Uint32 key = 0; SDL_GetColorKey(read, &key) == 0 && key < image.palette.size())
            image.palette[key] &= 0x00FFFFFF;
        for (int y = 0; y < read->h; ++y) {
            // The pitch is the row's length in bytes and may exceed the width, so rows are copied
            // one at a time to leave the padding out.
            const auto* row = static_cast<const uint8_t*>(read->pixels) + y * read->pitch;
            image.indices.insert(image.indices.end(), row, row + read->w);
        }
    }
    // Palette pictures pass through here as well, so `pixels` is filled whether or not there are
    // indices.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    // A fresh result drops the size and indices already stored; the width of 0 then fails the
    // caller's check.
    if (argb == nullptr) return {};
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        image.pixels.insert(image.pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return image;
}

TEST(PngCrossCheck, WhatTheKitWritesReadsBackTheSame) {
    // Odd-width rows holding every colour of the case, 7 steps through them from one run to
    // the next, black and white among them.
    const int width = 37, height = 9;
    // The colour count and layout decide the colour type expected in the header.
    struct Case {
        const char* what;
        int colours;
        int run; // pixels of one colour in a row
        PixelLayout layout;
        int colourType; // in the header: 3 paletted, 2 RGB, 6 RGB with alpha
    };
    // 256 and 257 colours stand on either side of what an 8-bit palette can hold, so the expected
    // type changes from 3 to 2 between them.
    for (const Case& c : {Case{"one colour", 1, 1, PixelLayout::Rgb, 3},
                          Case{"256 colours", 256, 1, PixelLayout::Rgb, 3},
                          Case{"runs of 50 colours", 50, 6, PixelLayout::Rgb, 3},
                          Case{"257 colours", 257, 1, PixelLayout::Rgb, 2},
                          Case{"every pixel its own", width * height, 1, PixelLayout::Rgb, 2},
                          Case{"transparency", 2, 1, PixelLayout::Argb, 6}}) {
        std::vector<uint32_t> pixels(size_t(width) * height);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // With 50 colours in runs of 6, pixels 0 to 5 get n = 0, pixels 6 to 11 get 7, and
            // pixel 48 gets 8 * 7 % 50 = 6. 7 shares no factor with any of the colour counts and
            // the picture has enough runs, so every colour turns up.
            const uint32_t n = uint32_t(i / size_t(c.run) * 7 % size_t(c.colours));
            // n sits above the low 12 bits, which keeps the colours distinct: n = 2 gives 0x2000 |
            // 74 = 0x00204A.
            const uint32_t colour = n == 0 ? 0 : n == 1 ? 0xFFFFFF : n << 12 | (n * 37 & 0xFFF);
            pixels[i] =
                c.layout == PixelLayout::Argb ? (n ? 0xFF000000u : 0x40000000u) | colour : colour;
        }
        std::vector<uint8_t> png;
        ASSERT_EQ(encodePng(pixels, width, height, c.layout, png), "") << c.what;
        // Guards the two header reads below. The signature takes 8 bytes, the IHDR length and type
        // 8, width and height 8, which puts the bit depth at byte 24 and the colour type at 25.
        ASSERT_GT(png.size(), 26u) << c.what;
        EXPECT_EQ(png[24], 8) << c.what << ": bits a sample";
        EXPECT_EQ(png[25], c.colourType) << c.what;
        const SdlImage read = sdlRead(png);
        ASSERT_EQ(read.width, width) << c.what;
        ASSERT_EQ(read.height, height) << c.what;
        for (size_t i = 0; i < read.pixels.size(); ++i) {
            // Rgb pixels are built with a top byte of 0, while SDL_image reports opaque ones as
            // 0xFF.
            const uint32_t expected =
                c.layout == PixelLayout::Argb ? pixels[i] : 0xFF000000u | pixels[i];
            ASSERT_EQ(read.pixels[i], expected) << c.what << ", pixel " << i;
        }
    }
}

// A PNG file of any colour type, depth and interlacing, written with libpng itself. Every
// sample is a pattern of its place, within the depth (and within the palette for indices).
struct Fixture {
    const char* what;
    int colourType;
    // Bits per sample, not per pixel: RGB at 16 bits takes 48 bits a pixel.
    int bitDepth;
    bool interlaced = false;
    // 0 for pictures without a palette; otherwise also the bound for the index values.
    int paletteSize = 0;
    // May be shorter than the palette; entries past its end count as opaque.
    std::vector<png_byte> paletteAlphas = {}; // tRNS of a palette picture
    bool colourKey = false;                   // tRNS of a grey or RGB picture: the first pixel
};

// Samples per pixel; the default covers grey and palette pictures, which have one.
int channelsOf(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

// libpng's write callback, called with one piece of the file after another. The io pointer is the
// vector that fixturePng registered.
void appendTo(png_structp png, png_bytep data, size_t size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + size);
}

bool writeFixture(png_structp png, png_infop info, const Fixture& f, int width, int height,
                  std::vector<std::vector<png_byte>>& rows, const png_color* colours,
                  const png_color_16* key) {
    // An error inside libpng jumps back to this point with a nonzero value, and the false tells
    // fixturePng to discard the partial file.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), f.bitDepth, f.colourType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (f.paletteSize > 0) png_set_PLTE(png, info, colours, f.paletteSize);
    if (!f.paletteAlphas.empty())
        png_set_tRNS(png, info, f.paletteAlphas.data(), int(f.paletteAlphas.size()), nullptr);
    if (f.colourKey) png_set_tRNS(png, info, nullptr, 0, key);
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    // Takes all rows at once because an interlaced picture is written in several passes over them;
    // png_write_image runs those passes itself.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    return true;
}

std::vector<uint8_t> fixturePng(const Fixture& f, int width, int height) {
    const int channels = channelsOf(f.colourType);
    // A palette of 20 gives samples 0 to 19, a depth of 4 without a palette 0 to 15, and 16 bits 0
    // to 65535.
    const int top = f.paletteSize > 0 ? f.paletteSize : 1 << f.bitDepth; // values below it
    std::vector<std::vector<png_byte>> rows(static_cast<size_t>(height));
    std::vector<uint32_t> first(static_cast<size_t>(channels));
    for (int y = 0; y < height; ++y) {
        std::vector<png_byte>& row = rows[size_t(y)];
        // Rounded up to whole bytes: 13 pixels of 1 bit take (13 + 7) / 8 = 2. The zero fill
        // matters, since small samples are ORed in below.
        row.assign(size_t(width * channels * f.bitDepth + 7) / 8, 0);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                // Alpha runs through 0, a middle value and opaque; other samples spread out.
                const bool alpha = c == channels - 1 && (f.colourType & PNG_COLOR_MASK_ALPHA);
                // Alpha takes 0, 127 and 255 at 8 bits. The other product wraps at 32 bits before
                // the remainder brings it below `top`.
                const uint32_t v =
                    alpha ? uint32_t((x + y) % 3 * (top - 1) / 2)
                          : uint32_t(x * 37 + y * 101 + c * 53) * 2654435761u % uint32_t(top);
                // Kept at the file's own depth, as tRNS wants the key. For 8-bit RGB the first
                // pixel is (0, 165, 74).
                if (x == 0 && y == 0) first[size_t(c)] = v;
                const size_t bit = size_t(x * channels + c) * size_t(f.bitDepth);
                if (f.bitDepth == 16) {
                    // PNG stores 16-bit samples with the high byte first.
                    row[bit / 8] = png_byte(v >> 8);
                    row[bit / 8 + 1] = png_byte(v);
                } else {
                    // The leftmost sample goes into the high bits: at 1 bit, x = 9 lands in byte 1
                    // shifted by 6. Depths of 1, 2, 4 and 8 divide 8, so a sample never straddles
                    // two bytes.
                    row[bit / 8] |= png_byte(v << (8 - f.bitDepth - bit % 8));
                }
            }
        }
    }
    std::vector<png_color> colours;
    for (int i = 0; i < f.paletteSize; ++i)
        colours.push_back({png_byte(i * 7), png_byte(255 - i), png_byte(i * 13)});
    // Grey keys use the `gray` field, RGB keys the three colour fields. It is filled for every
    // fixture but written only when colourKey is set.
    png_color_16 key{};
    key.gray = png_uint_16(first[0]);
    if (channels >= 3)
        key = {0, png_uint_16(first[0]), png_uint_16(first[1]), png_uint_16(first[2]), 0};
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendTo, nullptr);
    // An empty result stands for failure. Both libpng structs are freed on either path.
    if (!writeFixture(png, info, f, width, height, rows, colours.data(), &key)) bytes.clear();
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// A picture with a colour key as pixels: SDL_image reads a grey one wrongly and ignores one of
// 16 bits, so these are the picture without its key as SDL_image reads it, every pixel of the
// key's colour (the first pixel's) transparent.
SdlImage keyedPixels(Fixture f, int width, int height) {
    // Changes this copy only. The samples don't depend on the flag, so the same picture is
    // written, just without its tRNS.
    f.colourKey = false;
    SdlImage image = sdlRead(fixturePng(f, width, height));
    // Compared as SDL_image's 8 bits a sample, even for a 16-bit file.
    const uint32_t key = image.pixels.empty() ? 0 : image.pixels[0];
    for (uint32_t& pixel : image.pixels)
        if (pixel == key) pixel &= 0x00FFFFFF;
    // SDL_image may read the unkeyed picture as a palette one; emptying both makes the test
    // require plain pixels from decodePng.
    image.indices.clear();
    image.palette.clear();
    return image;
}

TEST(PngCrossCheck, EveryKindOfPngReadsAsSdlImageReadsIt) {
    // Covers the first 6 of the 40 palette entries.
    const std::vector<png_byte> opaque(6, 255);
    std::vector<png_byte> oneHole = opaque;
    oneHole[3] = 0;
    std::vector<png_byte> twoHoles = oneHole;
    twoHoles[5] = 0;
    // Starts from oneHole, so entry 3 stays fully transparent beside the half-transparent entry 1.
    std::vector<png_byte> translucent = oneHole;
    translucent[1] = 128;
    const std::vector<Fixture> fixtures = {
        {"palette, 8 bits", PNG_COLOR_TYPE_PALETTE, 8, false, 256},
        {"palette of 20, 8 bits", PNG_COLOR_TYPE_PALETTE, 8, false, 20},
        {"palette, 4 bits", PNG_COLOR_TYPE_PALETTE, 4, false, 16},
        {"palette, 2 bits", PNG_COLOR_TYPE_PALETTE, 2, false, 4},
        {"palette, 1 bit", PNG_COLOR_TYPE_PALETTE, 1, false, 2},
        {"palette, interlaced", PNG_COLOR_TYPE_PALETTE, 4, true, 16},
        {"palette, tRNS all opaque", PNG_COLOR_TYPE_PALETTE, 8, false, 40, opaque},
        {"palette, one entry transparent", PNG_COLOR_TYPE_PALETTE, 8, false, 40, oneHole},
        {"palette, two entries transparent", PNG_COLOR_TYPE_PALETTE, 8, false, 40, twoHoles},
        {"palette, one entry translucent", PNG_COLOR_TYPE_PALETTE, 8, false, 40, translucent},
        {"grey, 8 bits", PNG_COLOR_TYPE_GRAY, 8},
        {"grey, 4 bits", PNG_COLOR_TYPE_GRAY, 4},
        {"grey, 2 bits", PNG_COLOR_TYPE_GRAY, 2},
        {"grey, 1 bit", PNG_COLOR_TYPE_GRAY, 1},
        {"grey, 16 bits", PNG_COLOR_TYPE_GRAY, 16},
        {"grey, interlaced", PNG_COLOR_TYPE_GRAY, 8, true},
        {"grey, a colour key", PNG_COLOR_TYPE_GRAY, 8, false, 0, {}, true},
        {"grey, 4 bits, a colour key", PNG_COLOR_TYPE_GRAY, 4, false, 0, {}, true},
        {"grey with alpha, 8 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey with alpha, 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"RGB, 8 bits", PNG_COLOR_TYPE_RGB, 8},
        {"RGB, 16 bits", PNG_COLOR_TYPE_RGB, 16},
        {"RGB, interlaced", PNG_COLOR_TYPE_RGB, 8, true},
        {"RGB, a colour key", PNG_COLOR_TYPE_RGB, 8, false, 0, {}, true},
        {"RGB, 16 bits, a colour key", PNG_COLOR_TYPE_RGB, 16, false, 0, {}, true},
        {"RGBA, 8 bits", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"RGBA, 16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"RGBA, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
    };
    // 13 pixels of 1, 2 or 4 bits end partway through a byte, which exercises the row padding;
    // both sides exceed 4, so every interlace pass holds pixels.
    const int width = 13, height = 7;
    for (const Fixture& f : fixtures) {
        const std::vector<uint8_t> png = fixturePng(f, width, height);
        ASSERT_FALSE(png.empty()) << f.what;
        const SdlImage wanted = f.colourKey ? keyedPixels(f, width, height) : sdlRead(png);
        // Catches a failed SDL_image read, whose width is 0, before its empty vectors serve as the
        // expected result.
        ASSERT_EQ(wanted.width, width) << f.what;
        PngImage image;
        ASSERT_EQ(decodePng(png, image, width, height), "") << f.what;
        EXPECT_EQ(image.width, width) << f.what;
        EXPECT_EQ(image.height, height) << f.what;
        // Also checks the form: where SDL_image gives no indices, the kit must give none either.
        EXPECT_EQ(image.indices, wanted.indices) << f.what;
        EXPECT_EQ(image.palette, wanted.palette) << f.what;
        EXPECT_EQ(image.pixels, wanted.pixels) << f.what;
    }
}

} // namespace
} // namespace kit::png
