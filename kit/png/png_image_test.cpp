/*
 * Sends pictures through encodePng and decodePng in memory and checks that indices, palettes and
 * pixels come back, for palette images as well as images of plain colours. The round trips read
 * their result through decoded(), which sets the size limit to 320 x 200. Other tests cover how
 * colourIndex numbers colours, and the inputs that must yield a reason instead of the empty string
 * that means success.
 */
#include "kit/png/png_image.h"

#include "kit/png/png_file.h"

#include <gtest/gtest.h>

namespace kit::png {
namespace {

// Uses EXPECT_EQ because gtest's ASSERT_EQ needs a function returning void; after a failed decode
// the test goes on with whatever the image holds.
PngImage decoded(const std::vector<uint8_t>& bytes) {
    PngImage image;
    EXPECT_EQ(decodePng(bytes, image, 320, 200), "");
    return image;
}

TEST(PngImage, PaletteImagesKeepEveryIndexAndColour) {
    PngImage image;
    image.width = 5;
    image.height = 3;
    // Entry i is opaque with red i, green 255 - i and blue 7, so no two entries are alike: entry
    // 200 is 0xFFC83707.
    for (int i = 0; i < 256; ++i)
        image.palette.push_back(0xFF000000u | uint32_t(i) << 16 | uint32_t(255 - i) << 8 | 7);
    image.indices = {0, 1, 2, 3, 4, 200, 201, 202, 203, 204, 255, 254, 128, 64, 0};
    std::vector<uint8_t> bytes;
    ASSERT_EQ(encodePng(image, bytes), "");
    const PngImage back = decoded(bytes);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.indices, image.indices);
    EXPECT_EQ(back.palette, image.palette);
    ASSERT_EQ(back.pixels.size(), 15u);
    // With a width of 5, pixel 5 starts the second row; its index 200 must also arrive resolved to
    // a colour.
    EXPECT_EQ(back.pixels[5], image.palette[200]);
}

TEST(PngImage, ColourImagesKeepTheirAlpha) {
    PngImage image;
    image.width = 2;
    image.height = 2;
    image.pixels = {0xFF102030u, 0x00000000u, 0x80FFFFFFu, 0xFF000000u};
    std::vector<uint8_t> bytes;
    ASSERT_EQ(encodePng(image, bytes), "");
    const PngImage back = decoded(bytes);
    EXPECT_TRUE(back.indices.empty());
    EXPECT_EQ(back.pixels[0], 0xFF102030u);
    // Only the alpha is compared: the colour under a fully transparent pixel is not part of what
    // must survive.
    EXPECT_EQ(back.pixels[1] >> 24, 0u);
    EXPECT_EQ(back.pixels[2], 0x80FFFFFFu);
    EXPECT_EQ(back.pixels[3], 0xFF000000u);
}

TEST(PngImage, AnIndexPastAShortPaletteShowsWhite) {
    PngImage image;
    image.width = 3;
    image.height = 1;
    image.palette = {0xFF102030u, 0xFF405060u};
    image.indices = {1, 0, 7};
    std::vector<uint8_t> bytes;
    ASSERT_EQ(encodePng(image, bytes), "");
    const PngImage back = decoded(bytes);
    EXPECT_EQ(back.indices, image.indices);
    EXPECT_EQ(back.pixels, (std::vector<uint32_t>{0xFF405060u, 0xFF102030u, 0xFFFFFFFFu}));
}

TEST(UsedColours, NumbersColoursInTheOrderTheyComeUpTo256) {
    UsedColours used;
    EXPECT_EQ(colourIndex(used, 0x123456), 0);
    EXPECT_EQ(colourIndex(used, 0xFF000000u | 0x000000), 1); // the top byte is not colour
    EXPECT_EQ(colourIndex(used, 0x123456), 0);
    // The multiplier is odd, so the low 24 bits differ for each i and every step adds a new
    // colour, filling the palette to 256. After that a new colour gets -1, while known ones keep
    // their number.
    for (uint32_t i = 2; i < 256; ++i) EXPECT_EQ(colourIndex(used, i * 0x9E3779u), int(i));
    EXPECT_EQ(colourIndex(used, 0xABCDEF), -1);
    EXPECT_EQ(colourIndex(used, 0x000000), 1);
    ASSERT_EQ(used.palette.size(), 256u);
    EXPECT_EQ(used.palette[0], 0xFF123456u);
    EXPECT_EQ(used.palette[1], 0xFF000000u);
}

TEST(PngImage, WrongInputIsRefusedWithAReason) {
    PngImage image;
    EXPECT_NE(decodePng({}, image, 320, 200), "");
    EXPECT_NE(decodePng(std::vector<uint8_t>(100, 'x'), image, 320, 200), "");

    PngImage large;
    large.width = 321;
    large.height = 1;
    large.pixels.assign(321, 0xFF000000u);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(encodePng(large, bytes), "");
    EXPECT_EQ(decodePng(bytes, image, 320, 200),
              "the image is 321 x 1 pixels, more than 320 x 200");
    bytes.resize(bytes.size() / 2); // cut short
    // The limit is raised to 400 here so that the 321 pixel width passes and the refusal comes
    // from the missing bytes.
    EXPECT_NE(decodePng(bytes, image, 400, 200), "");

    PngImage wrong;
    wrong.width = 2;
    wrong.height = 2;
    wrong.pixels.assign(3, 0);
    EXPECT_NE(encodePng(wrong, bytes), "");
    EXPECT_NE(encodeIndexedPng(2, 2, std::vector<uint8_t>(3), std::vector<uint32_t>(1), bytes), "");
    EXPECT_NE(encodePng(std::vector<uint32_t>(5), 2, 2, PixelLayout::Rgb, bytes), "");
}

} // namespace
} // namespace kit::png
