/*
 * Compares the drawn background page with a second, independent build of the layout, and checks
 * the title animation by its result and its number of frames. The expected page is held in a plain
 * cell array and filled with literal rows and columns, so a wrong constant in the drawing code
 * shows up as a difference. A change to the layout has to be made in both places.
 */
#include <gtest/gtest.h>

#include "music/shell/screen.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

// The background page as the table of the screen layout gives it, built cell by cell.
struct Expected {
    kit::Cell cells[kit::TextRows][kit::TextColumns];

    // Rows and columns count from 1 as on the screen, hence the - 1 on both indexes. The attribute
    // holds the background in the high four bits: 7 on 1 gives 0x17. There is no bounds check, so
    // the text must fit on the page.
    void put(int row, int column, const std::string& text, int foreground, int background = 0) {
        for (size_t at = 0; at < text.size(); ++at)
            cells[row - 1][column - 1 + at] = {uint8_t(text[at]),
                                               uint8_t(foreground | background << 4)};
    }
};

// Later puts overwrite earlier ones, so they follow the drawing order: pattern first, then bars,
// labels and fields.
Expected expectedBackground() {
    Expected page{};
    const std::string pattern = "\xB0\xB1\xB2\xDB\xB2\xB1\xB0 ";
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; column += 8) page.put(row, column, pattern, 1);
    page.put(1, 1, std::string(80, '\xDB'), 9);
    page.put(1, 32, "\xB2\xB1\xB0 ", 9);
    page.put(1, 43, " \xB0\xB1\xB2", 9);
    page.put(1, 52, "\xB2\xB1\xB0 ", 9);
    page.put(1, 67, " \xB0\xB1\xB2", 9);
    page.put(1, 3, " FILE  EDIT  MUSIC ", 7);
    page.put(2, 1, std::string(80, '\xB0'), 12);
    for (int row = 5; row <= 20; ++row) page.put(row, 2, std::string(41, ' '), 10);
    page.put(5, 67, " MASTER TR ", 7, 1);
    // Split in two loops at the change from one to two digits: row 14 is track 9, row 15 is track
    // 10 and row 21 is track 16.
    for (int row = 6; row <= 14; ++row)
        page.put(row, 67, " MTRACK 0" + std::to_string(row - 5) + " ", 7, 1);
    for (int row = 15; row <= 21; ++row)
        page.put(row, 67, " MTRACK " + std::to_string(row - 5) + " ", 7, 1);
    page.put(15, 50, " LoopVal: ", 9);
    page.put(17, 49, " Time Elapse: ", 9);
    page.put(20, 48, " Current Ticks: ", 9);
    page.put(21, 48, std::string(16, ' '), 9);
    page.put(23, 3, " AUTO Repeat: OFF ", 9);
    page.put(23, 23, " Play/Stop ", 9);
    page.put(23, 36, " Tick Signature:", 12);
    return page;
}

TEST(Background, PageMatchesTheLayoutCellForCell) {
    auto editor = testing::makeEditor();
    drawBackgroundPage(*editor);
    const Expected expected = expectedBackground();
    int differences = 0;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const kit::Cell& got = testing::cell(BackgroundPage, row, column);
            const kit::Cell& want = expected.cells[row - 1][column - 1];
            if (got.character != want.character || got.attribute != want.attribute) {
                // Only the first ten differing cells are reported, so one shifted row does not
                // flood the output; the counter still takes in the rest for the final check.
                if (++differences <= 10)
                    ADD_FAILURE() << "row " << row << " column " << column << ": got "
                                  << int(got.character) << "/" << int(got.attribute) << ", want "
                                  << int(want.character) << "/" << int(want.attribute);
            }
        }
    }
    EXPECT_EQ(differences, 0);
    // Only the background page is drawn.
    EXPECT_EQ(testing::textAt(WorkPage, 1, 1, 3), "   ");
}

TEST(Background, TitleAnimationFillsTheShownPageFromTheBottomUp) {
    ASSERT_EQ(kit::init(1, 0, 0), 0);
    auto editor = testing::makeEditor();
    // The pass count is taken right before the call, so passes run during set-up do not matter.
    const uint64_t before = kit::passCount();
    drawTitleAnimation(*editor);
    EXPECT_EQ(kit::passCount() - before, 25u); // one row per frame
    // The kit is closed before the cells are read; the checks below look only at page memory.
    kit::close();
    const std::string pattern = "\xB0\xB1\xB2\xDB\xB2\xB1\xB0 ";
    std::string line;
    // Ten patterns of 8 characters make the full 80 columns.
    for (int at = 0; at < 10; ++at) line += pattern;
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(testing::textAt(ShownPage, row, 1, 80), line) << row;
        // Column 80 is the last cell of the row, so this also shows that the colour reaches the
        // right edge.
        EXPECT_EQ(testing::attributeAt(ShownPage, row, 80), 0x01);
    }
}

} // namespace
} // namespace music
