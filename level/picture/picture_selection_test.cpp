/*
 * Runs the selection operations on real kit layers and reads the results back from the mapped
 * pixels. The fixture opens the kit and writes a 5 x 3 area of distinct values before a test, and
 * closes the kit after it. Within a test the steps build on each other, so an expected value
 * depends on the calls above it. Pixels just outside the area are checked for 0 to show that an
 * operation kept to its rectangle.
 */
#include "level/picture/picture_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/kit.h"
#include "level/data/level_data.h"

namespace level {
namespace {

constexpr int Layer = TileSetLayer;

class PictureSelectionTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal assertion: if the kit does not start, SetUp ends before it maps the layer and
        // the test body is not run.
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        // Pixel (x, y) of the 5 x 3 area at (10, 20) holds 1 + x - 10 + 10 (y - 20).
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) set(10 + x, 20 + y, 1 + x + 10 * y);
    }
    void TearDown() override { kit::close(); }
    // Returns a reference, so `set` can write through the same helper that the checks read with.
    static uint8_t& pixel(int x, int y) { return kit::mapLayer(Layer)[x + 320 * y]; }
    static void set(int x, int y, int c) { pixel(x, y) = uint8_t(c); }
    static std::vector<int> row(int y) {
        std::vector<int> values;
        for (int x = 10; x <= 14; ++x) values.push_back(pixel(x, y));
        return values;
    }
    static std::vector<int> column(int x) {
        std::vector<int> values;
        for (int y = 20; y <= 22; ++y) values.push_back(pixel(x, y));
        return values;
    }
    // Both corners are inclusive: columns 10..14 and rows 20..22, the pixels SetUp fills.
    static constexpr PictureRect Area = {10, 20, 14, 22};
};

TEST_F(PictureSelectionTest, ScrollingWrapsRoundTheSelection) {
    scrollSelection(Layer, Area, ScrollRight);
    EXPECT_EQ(row(20), (std::vector<int>{5, 1, 2, 3, 4}));
    // The first scroll left undoes the one to the right; the second moves row 21 from 11 12 13 14
    // 15 to 12 13 14 15 11.
    scrollSelection(Layer, Area, ScrollLeft);
    scrollSelection(Layer, Area, ScrollLeft);
    EXPECT_EQ(row(21), (std::vector<int>{12, 13, 14, 15, 11}));
    // The content is still one column to the left here, so column 10 holds 2, 12, 22 before this
    // scroll brings 22 round to the top.
    scrollSelection(Layer, Area, ScrollDown);
    EXPECT_EQ(column(10), (std::vector<int>{22, 2, 12}));
    // Again one scroll to undo the last and one to move on: 22 2 12, then 2 12 22, then 12 22 2.
    scrollSelection(Layer, Area, ScrollUp);
    scrollSelection(Layer, Area, ScrollUp);
    EXPECT_EQ(column(10), (std::vector<int>{12, 22, 2}));
    EXPECT_EQ(pixel(9, 20), 0);
    EXPECT_EQ(pixel(15, 20), 0);
    EXPECT_EQ(pixel(10, 23), 0);
}

TEST_F(PictureSelectionTest, OnePixelWideSelectionScrolledSidewaysStaysAsItWas) {
    // With x1 equal to x2 the leaving and the returning column are the same, so the saved line is
    // put back where it came from.
    for (const SelectionScroll direction : {ScrollLeft, ScrollRight}) {
        scrollSelection(Layer, {12, 20, 12, 22}, direction);
        EXPECT_EQ(column(12), (std::vector<int>{3, 13, 23}));
    }
}

TEST_F(PictureSelectionTest, MirrorAndFlipExchangeColumnsAndRows) {
    mirrorSelection(Layer, Area); // odd width: the middle column stays
    EXPECT_EQ(row(20), (std::vector<int>{5, 4, 3, 2, 1}));
    // Columns 10..13 make two pairs, turning 5 4 3 2 into 2 3 4 5; column 14 lies outside and
    // keeps its 1.
    mirrorSelection(Layer, {10, 20, 13, 22}); // even width
    EXPECT_EQ(row(20), (std::vector<int>{2, 3, 4, 5, 1}));
    // The first mirror brought 1, 11, 21 into column 14, and the flip turns them over.
    flipSelection(Layer, Area);
    EXPECT_EQ(column(14), (std::vector<int>{21, 11, 1}));
    // Two rows make one pair, k = 0, so row 22 is left alone.
    flipSelection(Layer, {10, 20, 14, 21}); // even height
    EXPECT_EQ(column(14), (std::vector<int>{11, 21, 1}));
}

TEST_F(PictureSelectionTest, ColourKeysChangeOnlyTheSelection) {
    // The rectangle ends at x 12, so 4 and 5 are not looked at; 2 is inside but matches neither
    // colour.
    swapColours(Layer, {10, 20, 12, 20}, 1, 3);
    EXPECT_EQ(row(20), (std::vector<int>{3, 2, 1, 4, 5}));
    set(11, 21, 255);
    // Covers both cases at once: 255 wraps to 0 in row 21, and 22 becomes 23 in row 22.
    addToPixels(Layer, {11, 21, 11, 22}, 1);
    EXPECT_EQ(column(11), (std::vector<int>{2, 0, 23}));
    addToPixels(Layer, {11, 21, 11, 21}, -1);
    EXPECT_EQ(pixel(11, 21), 255);
    EXPECT_EQ(pixel(11, 23), 0);
}

TEST_F(PictureSelectionTest, CopyAndPasteTransparentOrSolid) {
    ScreenBlock clipboard{};
    set(11, 21, 0);
    // The pixel just set to 0 becomes a hole in the block, one right and one down from its corner;
    // the checks below look at that spot.
    copyToClipboard(Layer, Area, clipboard.data());
    // A negative colour means no fill, so the hole leaves what was there before.
    pasteClipboard(Layer, {100, 100}, clipboard.data(), -1);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(pixel(100 + x, 100), 1 + x);
    EXPECT_EQ(pixel(101, 101), 0);
    set(201, 51, 77);
    pasteClipboard(Layer, {200, 50}, clipboard.data(), -1);
    EXPECT_EQ(pixel(201, 51), 77); // colour 0 is left out
    pasteClipboard(Layer, {200, 50}, clipboard.data(), 99);
    EXPECT_EQ(pixel(201, 51), 99); // filled first in solid mode
    EXPECT_EQ(pixel(204, 52), 25);
    EXPECT_EQ(pixel(205, 52), 0);
    // The solid fill stops at row 191; the block itself is clipped only by the layer.
    pasteClipboard(Layer, {0, 190}, clipboard.data(), 99);
    // The hole at (1, 191) shows the fill, as row 191 is the last one filled.
    EXPECT_EQ(pixel(1, 191), 99);
    // Row 192 is past the fill, yet the block's third row still lands there with its 22.
    EXPECT_EQ(pixel(1, 192), 22);
    set(1, 190, 50);
    set(1, 191, 0);
    copyToClipboard(Layer, {0, 190, 1, 192}, clipboard.data());
    // The block is 2 x 3, so its columns end exactly at x 319 while its third row would be y 200,
    // off the layer.
    pasteClipboard(Layer, {318, 198}, clipboard.data(), -1);
    EXPECT_EQ(pixel(319, 198), 50);
    EXPECT_EQ(pixel(0, 199), 0);
}

TEST_F(PictureSelectionTest, GridCellsOfTheTileSetAndOfABackground) {
    clearIntoGrid(Layer, true);
    EXPECT_EQ(pixel(0, 0), 0);
    EXPECT_EQ(pixel(1, 1), 22);
    EXPECT_EQ(pixel(14, 14), 22);
    EXPECT_EQ(pixel(15, 7), 0);
    // The far corner of the last cell, 304 + 15 and 176 + 15, belongs to the outline; one pixel
    // further in is the box.
    EXPECT_EQ(pixel(319, 191), 0);
    EXPECT_EQ(pixel(318, 190), 22);
    clearIntoGrid(BackgroundLayer, false);
    const uint8_t* background = kit::mapLayer(BackgroundLayer);
    EXPECT_EQ(background[1 + 320 * 8], 0);
    EXPECT_EQ(background[1 + 320 * 9], 22);
    // Row 1 lies above the first background cell, which starts at y 8, and stays 0.
    EXPECT_EQ(background[1 + 320 * 1], 0);
    // The last cell covers y 184..199, so 198 is its box and 199 its outline.
    EXPECT_EQ(background[1 + 320 * 198], 22);
    EXPECT_EQ(background[1 + 320 * 199], 0);
}

} // namespace
} // namespace level
