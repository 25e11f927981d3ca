/*
 * Draws on the text pages and reads characters and attributes back through the helpers of
 * test_screen.h. The pages are static and outlive a test, so every test calls makeEditor first to
 * blank them to spaces in 0x07, even where the editor itself is not used. The reading helpers do
 * not check their coordinates, so the tests pass them on-screen positions only.
 */
#include "music/state/cells.h"

#include <gtest/gtest.h>

#include "music/state/test_screen.h"

namespace music {
namespace {

using testing::attributeAt;
using testing::textAt;

TEST(Cells, DoubleFrameDrawsLinesAndCornersAndLeavesTheInside) {
    auto editor = testing::makeEditor();
    FillBox(4, 10, 6, 14, 'x', 2, 3);
    // The frame starts one row above the filled box and shares its other edges, so it must replace
    // the x's in columns 10 and 14 and in row 6. Cell (5, 12) is inside and keeps 2 on 3, which is
    // 0x32.
    DoubleFrame(3, 10, 6, 14, 15, 5);
    EXPECT_EQ(textAt(WorkPage, 3, 10, 5), "\xC9\xCD\xCD\xCD\xBB");
    EXPECT_EQ(textAt(WorkPage, 4, 10, 5), "\xBAxxx\xBA");
    EXPECT_EQ(textAt(WorkPage, 6, 10, 5), "\xC8\xCD\xCD\xCD\xBC");
    EXPECT_EQ(attributeAt(WorkPage, 3, 10), 0x5F);
    EXPECT_EQ(attributeAt(WorkPage, 5, 12), 0x32);
}

TEST(Cells, SingleFrameUsesTheSingleLines) {
    auto editor = testing::makeEditor();
    SingleFrame(1, 1, 3, 3, 7, 1);
    EXPECT_EQ(textAt(WorkPage, 1, 1, 3), "\xDA\xC4\xBF");
    EXPECT_EQ(textAt(WorkPage, 2, 1, 3), "\xB3 \xB3");
    EXPECT_EQ(textAt(WorkPage, 3, 1, 3), "\xC0\xC4\xD9");
}

TEST(Cells, PulseFrameFollowsTheFrameCounter) {
    auto editor = testing::makeEditor();
    // 16 and 17 are the two sides of the colour change, and 48 is 16 again modulo 32. On
    // background 0 the attribute equals the foreground number.
    for (const auto& [counter, foreground] :
         {std::pair{0, 1}, {16, 1}, {17, 9}, {31, 9}, {48, 1}}) {
        editor->dialog.frameCounter = uint8_t(counter);
        PulseFrame(*editor, 5, 5, 8, 8);
        EXPECT_EQ(attributeAt(WorkPage, 5, 5), foreground) << counter;
    }
}

TEST(Cells, CentreTextStartsAtFortyLessHalfTheLength) {
    auto editor = testing::makeEditor();
    CentreText(14, "<  OK  >", 15, 4);
    EXPECT_EQ(textAt(WorkPage, 14, 36, 8), "<  OK  >");
    // 20 characters start at 40 - 10 = 30, which puts the second button, 10 characters further on,
    // at column 40.
    CentreText(21, "<  OK  >  < CANCEL >", 7, 5);
    EXPECT_EQ(textAt(WorkPage, 21, 30, 8), "<  OK  >");
    EXPECT_EQ(textAt(WorkPage, 21, 40, 10), "< CANCEL >");
    CentreText(2, "odd", 1, 0);
    EXPECT_EQ(textAt(WorkPage, 2, 39, 3), "odd");
}

TEST(Cells, PaintingKeepsCharactersAndPaintBackgroundCoversNPlusOneCells) {
    auto editor = testing::makeEditor();
    WriteText(WorkPage, 7, 40, "abcdef", 10, 0);
    PaintCell(7, 40, 15, 9);
    // n = 2 covers columns 42 to 44; 41 and 45 are checked as the untouched neighbours.
    PaintBackground(7, 42, 9, 2);
    EXPECT_EQ(textAt(WorkPage, 7, 40, 6), "abcdef");
    EXPECT_EQ(attributeAt(WorkPage, 7, 40), 0x9F);
    EXPECT_EQ(attributeAt(WorkPage, 7, 41), 0x0A);
    for (int column = 42; column <= 44; ++column) EXPECT_EQ(attributeAt(WorkPage, 7, column), 0x9A);
    EXPECT_EQ(attributeAt(WorkPage, 7, 45), 0x0A);
}

TEST(Cells, InvertCellsCountsFromZero) {
    auto editor = testing::makeEditor();
    FillBox(14, 36, 14, 43, '#', 15, 4);
    // Row 13, columns 35 to 42 counted from 0 are the cells filled above. Column 44 would read
    // 0x70 if the rectangle ran one cell too far.
    InvertCells(13, 35, 13, 42);
    for (int column = 36; column <= 43; ++column)
        EXPECT_EQ(attributeAt(WorkPage, 14, column), 0xF4);
    EXPECT_EQ(attributeAt(WorkPage, 14, 44), 0x07);
}

TEST(Cells, DrawingOutsideTheScreenIsCutOff) {
    auto editor = testing::makeEditor();
    WriteText(WorkPage, 25, 78, "abcdef", 7, 0);
    EXPECT_EQ(textAt(WorkPage, 25, 78, 3), "abc");
    // This box also covers columns 79 and 80 of row 25, so the text there has to be checked before
    // it is drawn.
    FillBox(0, 79, 26, 90, '*', 7, 0);
    EXPECT_EQ(textAt(WorkPage, 1, 79, 2), "**");
    EXPECT_EQ(cellAt(WorkPage, 26, 1), nullptr);
    EXPECT_EQ(cellAt(WorkPage, 1, 81), nullptr);
    // Nothing ran over into the next page.
    EXPECT_EQ(textAt(BackgroundPage, 1, 1, 1), " ");
}

} // namespace
} // namespace music
