/*
 * Checks the import on pictures built in memory, with no files and without opening the kit.
 * oldBackground makes a picture with telling bytes in it, pngOf turns a picture into an indexed
 * PNG, and colourPng makes a PNG with pixels but no indices, which steers importPng onto the
 * colour path. The tests go through both paths, the reduction and the refusal of a PNG that is too
 * large. The last test covers how names and folders lead to a kind.
 */
#include "tools/pic_png/picture_import.h"

#include <gtest/gtest.h>

#include <set>

#include "kit/kit.h"
#include "kit/text/graphics_screen_render.h"
#include "tools/pic_png/shown_colours.h"

namespace pic_png {
namespace {

using kit::png::PngImage;
using kit::text::dacTo8Bit;

constexpr int W = kit::ScreenWidth;

uint32_t argb(int r6, int g6, int b6, int alpha = 255) {
    return uint32_t(alpha) << 24 | dacTo8Bit(uint8_t(r6)) << 16 | dacTo8Bit(uint8_t(g6)) << 8 |
           dacTo8Bit(uint8_t(b6));
}

// A picture with art in colours 64.., a palette row byte above 63 and bytes in rows 192..196.
std::vector<uint8_t> oldBackground() {
    std::vector<uint8_t> picture(kit::LayerSize, 0);
    // i % 7 gives the indices 64..70, seven colours in all, which the first test counts.
    for (int i = 0; i < 192 * W; ++i) picture[size_t(i)] = uint8_t(64 + i % 7);
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 3; ++r) picture[size_t((197 + r) * W + c)] = uint8_t((c + r) % 64);
    picture[197 * W + 3] = 200; // shows as 63
    // Below the art and to the right of the 64 palette columns, so neither the art nor the palette
    // writing of a small PNG reaches this byte.
    picture[193 * W + 100] = 99;
    return picture;
}

// As pic2png writes it.
PngImage pngOf(const std::vector<uint8_t>& picture, const Picture& kind) {
    // The fixed colours are needed because the bytes of rows 192..199 are pixels too. Values such
    // as 5 or 200 lie outside 64..127, and takesIndices accepts them only in their fixed colour.
    level::Palette palette = fixedColours(kind);
    for (int c = 0; c < kind.colourCount; ++c)
        level::setColour(palette, kind.firstColour + c, picture[size_t(197 * W + c)],
                         picture[size_t(198 * W + c)], picture[size_t(199 * W + c)]);
    PngImage png;
    png.width = W;
    png.height = kit::ScreenHeight;
    // pixels stays empty, as the index path reads nothing but indices and palette.
    png.indices = picture;
    png.palette = pngColours(palette);
    return png;
}

PngImage colourPng(int width, int height, uint32_t (*colourAt)(int x, int y)) {
    PngImage png;
    png.width = width;
    png.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) png.pixels.push_back(colourAt(x, y));
    return png;
}

TEST(PictureImport, APicturesOwnPngGivesItsBytesBackAndItsPaletteGoesIntoTheRows) {
    const std::vector<uint8_t> old = oldBackground();
    std::vector<uint8_t> picture(kit::LayerSize, 0);
    ImportOutcome outcome;
    ASSERT_EQ(importPng(pngOf(old, BackgroundPicture), BackgroundPicture, false, picture, outcome),
              "");
    EXPECT_TRUE(outcome.indicesKept);
    EXPECT_EQ(outcome.colours, 7);
    EXPECT_EQ(picture, old);

    // A colour changed in the PNG's palette reaches the rows; the others stay as they are.
    PngImage edited = pngOf(old, BackgroundPicture);
    // Entry 64 + 5 belongs to column 5 of the palette rows. The PNG's pixels still hold the old
    // bytes 5, 6 and 7 there, so this also shows that the palette entry wins over them.
    edited.palette[64 + 5] = argb(10, 20, 30);
    ASSERT_EQ(importPng(edited, BackgroundPicture, false, picture, outcome), "");
    EXPECT_EQ(picture[197 * W + 5], 10);
    EXPECT_EQ(picture[198 * W + 5], 20);
    EXPECT_EQ(picture[199 * W + 5], 30);
    // The byte 200 still shows the entry's 63, so it must not be rewritten as 63.
    EXPECT_EQ(picture[197 * W + 3], 200);
    // With the three edited bytes put back, the whole picture must match, which proves that
    // nothing else moved.
    picture[197 * W + 5] = old[197 * W + 5];
    picture[198 * W + 5] = old[198 * W + 5];
    picture[199 * W + 5] = old[199 * W + 5];
    EXPECT_EQ(picture, old);
}

TEST(PictureImport, APaletteOfOtherColoursIsTakenByItsColours) {
    // Four colours at indices 0..3, none of them the fixed colour of its index.
    PngImage png;
    png.width = 4;
    png.height = 1;
    png.indices = {0, 1, 2, 3};
    png.palette = {argb(63, 0, 0), argb(0, 63, 0), argb(0, 0, 63), argb(63, 63, 63)};
    // Pixel i has index i, so the palette in order is also the row of pixels.
    png.pixels = png.palette;
    std::vector<uint8_t> picture = oldBackground();
    ImportOutcome outcome;
    // Indices 0..3 lie outside a tile set's 128..191, so their fixed colours decide, and the
    // mismatch sends the PNG down the colour path.
    ASSERT_EQ(importPng(png, TileSetPicture, false, picture, outcome), "");
    EXPECT_FALSE(outcome.indicesKept);
    EXPECT_EQ(outcome.colours, 4);
    // The new indices follow the order of first appearance. The fifth pixel lies past the PNG's
    // width and is cleared to 0.
    EXPECT_EQ(std::vector<uint8_t>(picture.begin(), picture.begin() + 5),
              (std::vector<uint8_t>{128, 129, 130, 131, 0}));
    // Column 2 holds the third colour, pure blue: red byte 0 and blue byte 63.
    EXPECT_EQ(picture[197 * W + 2], 0);
    EXPECT_EQ(picture[199 * W + 2], 63);
    EXPECT_EQ(picture[193 * W + 100], 99) << "rows 192..199 outside the palette rows are kept";
    // Row 1, column 10 held index 65 before, since 330 % 7 is 1.
    EXPECT_EQ(picture[W + 10], 0) << "art the PNG does not cover is cleared";
}

TEST(PictureImport, UpTo64ColoursAreKeptExactlyAndTileTransparencyIsColourZero) {
    // The colour depends on x alone, which gives exactly 64 colours, the largest number kept
    // without reduction. Alpha 0x90 is 144, above the limit of 128, so the even rows still count
    // as opaque.
    const PngImage png = colourPng(64, 192, [](int x, int y) {
        // Row 5 is transparent: a tile set takes it as colour 0, a background as its colours.
        return argb(x, 63 - x, x / 2, y == 5 ? 0 : y % 2 ? 255 : 0x90);
    });
    for (const Picture& kind : {BackgroundPicture, TileSetPicture}) {
        std::vector<uint8_t> picture(kit::LayerSize, 0);
        ImportOutcome outcome;
        ASSERT_EQ(importPng(png, kind, false, picture, outcome), "");
        EXPECT_FALSE(outcome.reduced);
        const bool tiles = kind.kind == PictureKind::TileSet;
        // Row 5 makes no difference to the count, as its colours occur in the other rows too.
        EXPECT_EQ(outcome.colours, 64);
        // The colours are read back from the palette rows, so the comparison below tests indices
        // and rows together.
        level::Palette palette{};
        for (int c = 0; c < 64; ++c)
            level::setColour(palette, kind.firstColour + c, picture[size_t(197 * W + c)],
                             picture[size_t(198 * W + c)], picture[size_t(199 * W + c)]);
        const std::vector<uint32_t> shown = pngColours(palette);
        // One half-transparent row, one opaque row, the clear row and the last row of the art.
        for (int y : {0, 1, 5, 191}) {
            for (int x = 0; x < 64; ++x) {
                const uint8_t index = picture[size_t(y * W + x)];
                if (y == 5 && tiles) {
                    EXPECT_EQ(index, 0);
                    continue;
                }
                ASSERT_GE(index, kind.firstColour);
                // Alpha is masked off because the source's alpha changes from row to row and the
                // picture keeps none.
                EXPECT_EQ(shown[index] & 0xFFFFFF, png.pixels[size_t(y * 64 + x)] & 0xFFFFFF)
                    << x << "," << y;
            }
        }
    }
}

TEST(PictureImport, MoreColoursAreReducedTo64InThePicturesRange) {
    // Red and green alone run through 64 x 64 = 4096 pairs within the art, far more than 64.
    const PngImage png = colourPng(320, 200, [](int x, int y) {
        // The clear columns make the import ask for 65 entries, so the limit of 64 real colours is
        // tested as well.
        if (x < 8) return 0u; // transparent in a tile set
        return argb(x % 64, y % 64, (x + y) % 64);
    });
    for (bool dither : {false, true}) {
        std::vector<uint8_t> picture(kit::LayerSize, 0);
        ImportOutcome outcome;
        ASSERT_EQ(importPng(png, TileSetPicture, dither, picture, outcome), "");
        EXPECT_TRUE(outcome.reduced);
        EXPECT_GT(outcome.pngColours, 64);
        EXPECT_LE(outcome.colours, 64);
        std::set<int> used;
        for (int y = 0; y < ArtRows; ++y) {
            for (int x = 0; x < 320; ++x) {
                const int index = picture[size_t(y * W + x)];
                if (x < 8) {
                    EXPECT_EQ(index, 0);
                    continue;
                }
                EXPECT_GE(index, 128);
                // Indices are handed out from 128 without gaps, so none may reach 128 plus the
                // number of colours.
                EXPECT_LT(index, 128 + outcome.colours);
                used.insert(index);
            }
        }
        // A reduction to a handful of colours would pass the range checks above; this one catches
        // it.
        EXPECT_GT(used.size(), 32u);
    }
}

TEST(PictureImport, ALargerPngIsRefusedAndThePictureStays) {
    std::vector<uint8_t> picture = oldBackground();
    const std::vector<uint8_t> before = picture;
    ImportOutcome outcome;
    // One column too wide is enough, though the height of 10 would fit.
    EXPECT_NE(importPng(colourPng(321, 10, [](int, int) { return 0xFF000000u; }), BackgroundPicture,
                        false, picture, outcome),
              "");
    EXPECT_EQ(picture, before);
}

// The mixed case in the paths matters: extensions, page names and folders have to match in either
// case.
TEST(PictureKind, NamesAndFoldersTellThePicture) {
    EXPECT_EQ(pictureOfFile("game/bits/07.bit")->firstColour, 64);
    EXPECT_EQ(pictureOfFile("TILES/00.TIL")->firstColour, 128);
    EXPECT_EQ(pictureOfFile("MAINPAGE/D.PAG")->firstColour, 192);
    EXPECT_EQ(pictureOfFile("MAINPAGE/b.pag")->colourCount, 24);
    EXPECT_EQ(pictureOfFile("MAINPAGE/L2.PAG")->kind, PictureKind::TitlePage);
    EXPECT_EQ(pictureOfFile("SAVEDATA.SAV")->kind, PictureKind::SaveData);
    EXPECT_FALSE(pictureOfFile("MAINPAGE/E.PAG"));
    EXPECT_FALSE(pictureOfFile("photo.png"));
    EXPECT_EQ(pictureOfFolder("game/Tiles/new.til")->kind, PictureKind::TileSet);
    EXPECT_EQ(pictureOfFolder("BITS/49.BIT")->kind, PictureKind::Background);
    // A bare file name has no parent folder, and the .BIT extension does not count here.
    EXPECT_FALSE(pictureOfFolder("49.BIT"));
    EXPECT_EQ(pictureOfKind("tiles")->kind, PictureKind::TileSet);
    EXPECT_FALSE(pictureOfKind("page"));
}

} // namespace
} // namespace pic_png
