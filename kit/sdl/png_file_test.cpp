/*
 * Encodes small generated pictures with encodePng, reads the PNG header bytes directly, then
 * decodes the file through SDL_image and compares every pixel with a copy of the input. The header
 * shows which encoding was chosen, and the round trip shows that the choice lost no colour.
 */
#include "kit/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kit::sdl {
namespace {

// The PNG read back by SDL_image as 0xAARRGGBB pixels.
std::vector<uint32_t> decoded(std::vector<uint8_t>& png, int& width, int& height) {
    // The final 1 makes SDL_image close the memory stream. A failed load returns no pixels and
    // leaves width and height as they were, so the caller's zeros fail its size checks.
    SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    if (read == nullptr) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    if (argb == nullptr) return {};
    width = argb->w;
    height = argb->h;
    std::vector<uint32_t> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch;
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * width + x] = reinterpret_cast<const uint32_t*>(row)[x];
    }
    SDL_FreeSurface(argb);
    return pixels;
}

TEST(EncodePng, KeepsEveryColourAndUsesAPaletteWhereTheyFit) {
    // Odd-width rows holding every colour of the case, 7 steps through them from one run to
    // the next, black and white among them.
    const int width = 37, height = 9;
    struct Case {
        const char* what;
        int colours;
        int run; // pixels of one colour in a row
        PixelLayout layout;
        int colourType; // in the header: 3 paletted, 2 RGB, 6 RGB with alpha
    };
    for (const Case& c : {Case{"one colour", 1, 1, PixelLayout::Rgb, 3},
                          Case{"256 colours", 256, 1, PixelLayout::Rgb, 3},
                          Case{"runs of 50 colours", 50, 6, PixelLayout::Rgb, 3},
                          Case{"257 colours", 257, 1, PixelLayout::Rgb, 2},
                          Case{"every pixel its own", width * height, 1, PixelLayout::Rgb, 2},
                          Case{"transparency", 2, 1, PixelLayout::Argb, 6}}) {
        std::vector<uint32_t> pixels(size_t(width) * height);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // 7 shares no factor with any colour count here, so the steps reach every colour: with
            // 256 colours the 333 pixels suffice, and with runs of 6 there are 56 runs for 50
            // colours.
            const uint32_t n = uint32_t(i / size_t(c.run) * 7 % size_t(c.colours));
            // `n` sits above the low 12 bits, which keeps colours distinct: n = 2 gives 0x00204A.
            const uint32_t colour = n == 0 ? 0 : n == 1 ? 0xFFFFFF : n << 12 | (n * 37 & 0xFFF);
            pixels[i] =
                c.layout == PixelLayout::Argb ? (n ? 0xFF000000u : 0x40000000u) | colour : colour;
        }
        const std::vector<uint32_t> wanted = pixels;
        std::vector<uint8_t> png;
        ASSERT_EQ(encodePng(pixels, width, height, c.layout, png), "") << c.what;
        // Guards the reads of bytes 24 and 25, which follow the 8-byte signature, the chunk's
        // length and type, and the two size words.
        ASSERT_GT(png.size(), 26u) << c.what;
        EXPECT_EQ(png[24], 8) << c.what << ": bits a sample";
        EXPECT_EQ(png[25], c.colourType) << c.what;
        int readWidth = 0, readHeight = 0;
        const std::vector<uint32_t> read = decoded(png, readWidth, readHeight);
        ASSERT_EQ(readWidth, width) << c.what;
        ASSERT_EQ(readHeight, height) << c.what;
        for (size_t i = 0; i < read.size(); ++i) {
            const uint32_t expected =
                c.layout == PixelLayout::Argb ? wanted[i] : 0xFF000000u | wanted[i];
            ASSERT_EQ(read[i], expected) << c.what << ", pixel " << i;
        }
    }
}

} // namespace
} // namespace kit::sdl
