/*
 * Checks text drawing from font file to pixels. Each test builds a font in memory, writes it to
 * its folder, loads it, prints on a layer and then reads pixels back singly or counts them by
 * colour. The loaded font and the clip box are state the kit keeps between calls, so the printing
 * tests load their font first, and a clip box is set only once the drawing that must stay whole is
 * done.
 */
#include "kit/core/test_support.h"

#include <algorithm>
#include <vector>

namespace {

using kit::Status;
using Font = kit::testing::InTempFolder;

// 'A' is a 3-pixel-wide bar on rows 0 and 2 with width 4; 'B' a single pixel, width 2.
std::vector<uint8_t> fontFile(uint8_t height) {
    // 256 glyphs of 8 row bytes fill offsets 0 to 2047, 256 widths follow from 2048, and the
    // height byte at 2304 makes 2305 in all. The top bit of a row byte is the leftmost column, so
    // 0xE0 sets columns 0 to 2.
    std::vector<uint8_t> bytes(2305, 0);
    bytes['A' * 8 + 0] = 0xE0;
    bytes['A' * 8 + 2] = 0xE0;
    bytes['B' * 8 + 0] = 0x80;
    bytes['A' * 8 + 7] = 0xFF; // only reachable with a height of 8
    bytes[2048 + 'A'] = 4;
    bytes[2048 + 'B'] = 2;
    bytes[2304] = height;
    return bytes;
}

// Counting over the whole layer catches stray pixels that checks of single points would miss. The
// layer must be one that mapLayer finds.
int count(int layer, int colour) {
    const uint8_t* memory = kit::mapLayer(layer);
    return static_cast<int>(std::count(memory, memory + kit::LayerSize, colour));
}

TEST_F(Font, PrintsGlyphsAdvancingByTheirWidth) {
    write("SMALL.FNT", fontFile(3));
    ASSERT_EQ(kit::loadFont("small.fnt"), 0);
    EXPECT_EQ(kit::textWidth("AB"), 6);
    EXPECT_EQ(kit::textWidth(""), 0);
    kit::print(1, "AB", 10, 20, 7);
    for (int x = 10; x < 13; ++x) {
        EXPECT_EQ(kit::getByte(1, x, 20), 7);
        EXPECT_EQ(kit::getByte(1, x, 22), 7);
    }
    EXPECT_EQ(kit::getByte(1, 14, 20), 7); // 'B' starts at 10 + 4
    // Three pixels on each of rows 20 and 22, and one for 'B'.
    EXPECT_EQ(count(1, 7), 7);
}

TEST_F(Font, GlyphsLeaveTheBackgroundBetweenTheirPixels) {
    write("SMALL.FNT", fontFile(8));
    ASSERT_EQ(kit::loadFont("SMALL.FNT"), 0);
    kit::filledBox(3, 0, 0, 319, 199, 5);
    kit::print(3, "A", 20, 30, 7);
    const int row0[] = {7, 7, 7, 5, 5, 5, 5, 5};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(kit::getByte(3, 20 + column, 30), row0[column]) << column;
        EXPECT_EQ(kit::getByte(3, 20 + column, 31), 5) << column;
        // Row 7 is 0xFF: all eight columns are drawn although the glyph advances by only 4.
        EXPECT_EQ(kit::getByte(3, 20 + column, 37), 7) << column;
    }
    kit::setClipBox(0, 0, 21, 199); // the glyph's box reaches past the clip box
    kit::print(4, "A", 20, 30, 7);
    EXPECT_EQ(kit::getByte(4, 21, 30), 7);
    EXPECT_EQ(kit::getByte(4, 22, 30), 0);
    EXPECT_EQ(count(4, 7), 2 + 2 + 2); // columns 20 and 21 of rows 0, 2 and 7
}

TEST_F(Font, CentreXCentresOnTheScreen) {
    write("SMALL.FNT", fontFile(3));
    ASSERT_EQ(kit::loadFont("SMALL.FNT"), 0);
    kit::print(1, "AAAAA", kit::CentreX, 0, 7); // 20 wide: starts at 150
    EXPECT_EQ(kit::getByte(1, 149, 0), 0);
    EXPECT_EQ(kit::getByte(1, 150, 0), 7);
    EXPECT_EQ(kit::getByte(1, 168, 0), 7); // the last glyph starts at 166
    // Column 169 is the blank fourth column of the last glyph's width, 166 + 3.
    EXPECT_EQ(kit::getByte(1, 169, 0), 0);
}

TEST_F(Font, HeightLimitsTheRowsDrawnAndNeverPassesEight) {
    write("SMALL.FNT", fontFile(2));
    ASSERT_EQ(kit::loadFont("SMALL.FNT"), 0);
    kit::print(1, "A", 0, 0, 7);
    // Height 2 keeps rows 0 and 1, so the bar on row 2 is dropped.
    EXPECT_EQ(count(1, 7), 3);
    write("SMALL.FNT", fontFile(200));
    ASSERT_EQ(kit::loadFont("SMALL.FNT"), 0);
    kit::print(2, "A", 0, 0, 7);
    EXPECT_EQ(count(2, 7), 3 + 3 + 8);
    // Glyphs lie back to back in the file, so a ninth row of 'A' would be row 0 of 'B' and would
    // set this pixel.
    EXPECT_EQ(kit::getByte(2, 0, 8), 0);
}

TEST_F(Font, PrintIsClippedAtTheEdges) {
    write("SMALL.FNT", fontFile(8));
    ASSERT_EQ(kit::loadFont("SMALL.FNT"), 0);
    kit::print(1, "A", 317, 195, 7);
    kit::print(1, "A", -5, -5, 7);
    EXPECT_EQ(kit::getByte(1, 319, 195), 7);
    EXPECT_EQ(kit::getByte(1, 0, 2), 7); // row 7 of the glyph at -5: columns 0..2 visible
    EXPECT_EQ(kit::getByte(1, 0, 199), 0);
}

// Every glyph pixel lands where its row and column say, and only inside the clip box: glyphs
// across each side of clip boxes and of the layer, including the last row and wholly outside.
TEST_F(Font, ClippedGlyphsMatchThePixelRule) {
    std::vector<uint8_t> bytes(2305, 0);
    const uint8_t rows[8] = {0xFF, 0x81, 0x5A, 0x00, 0x3C, 0xC3, 0x18, 0xE7};
    for (int row = 0; row < 8; ++row) bytes['G' * 8 + row] = rows[row];
    bytes[2048 + 'G'] = 5; // glyphs overlap: each row byte is drawn whole
    bytes[2304] = 8;
    write("SMALL.FNT", bytes);
    ASSERT_EQ(kit::loadFont("SMALL.FNT"), 0);
    const int boxes[][4] = {
        {0, 0, 319, 199}, {16, 16, 303, 175}, {5, 3, 9, 4}, {100, 100, 100, 100}};
    const int places[][2] = {{0, 0},     {-7, 5},   {-8, 5},    {315, 10},   {312, 192}, {313, 195},
                             {319, 199}, {10, -7},  {10, -8},   {10, 199},   {10, 200},  {12, 12},
                             {13, 170},  {300, 14}, {298, 172}, {-3000, 50}, {4, 2},     {96, 96}};
    for (const auto& box : boxes) {
        for (const auto& place : places) {
            kit::setClipBox(box[0], box[1], box[2], box[3]);
            // The fill follows setClipBox yet has to cover the whole layer, because pixels outside
            // the box are expected to be 5 and not leftovers of the previous round.
            kit::filledBox(1, 0, 0, 319, 199, 5);
            kit::print(1, "GG", place[0], place[1], 9);
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 320; ++x) {
                    bool set = false;
                    for (int glyph = 0; glyph < 2; ++glyph) {
                        // The second glyph starts 5 further on, so its columns 0 to 2 share pixels
                        // with columns 5 to 7 of the first; a pixel is set when either glyph sets
                        // it.
                        const int column = x - place[0] - 5 * glyph, row = y - place[1];
                        if (column >= 0 && column < 8 && row >= 0 && row < 8)
                            set = set || (rows[row] & (0x80 >> column)) != 0;
                    }
                    // Both ends of the box are inclusive. Box 100,100,100,100 is one pixel: with
                    // the text at 96,96 it is column 4 of row 4, and 0x3C & 0x08 is set, so 9 is
                    // expected there.
                    set = set && x >= box[0] && x <= box[2] && y >= box[1] && y <= box[3];
                    ASSERT_EQ(kit::getByte(1, x, y), set ? 9 : 5)
                        << "box " << box[0] << "," << box[1] << " at " << place[0] << ","
                        << place[1] << ": pixel " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(Font, FailuresGiveTheKitsTexts) {
    EXPECT_EQ(kit::loadFont("SMALL.FNT"), static_cast<int>(Status::UnableToOpenFile));
    EXPECT_STREQ(kit::errorText(), "Unable to open file");
    // One byte short, 2304, so the height byte is missing.
    auto shortFile = fontFile(8);
    shortFile.pop_back();
    write("SMALL.FNT", shortFile);
    EXPECT_EQ(kit::loadFont("SMALL.FNT"), static_cast<int>(Status::FileReadError));
    EXPECT_STREQ(kit::errorText(), "General file reading error");
}

} // namespace
