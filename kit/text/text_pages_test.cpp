/*
 * Checks the text pages, the shown page and the cursor through the public calls. This state is
 * global and outlasts each test, so the tests that expect blank cells run the subsystem's init
 * first.
 */
#include "kit/text/text_pages.h"

#include "kit/kit.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(TextPages, InitClearsEveryPageAndShowsPageZero) {
    // Dirties every page and shows another one, so that init has something to undo.
    for (int page = 0; page < TextPages; ++page) textPage(page)[79] = {'x', 0x4F};
    showTextPage(2);
    ASSERT_EQ(text::textSubsystem()->init(1, 1), 0);
    EXPECT_EQ(shownTextPage(), 0);
    for (int page = 0; page < TextPages; ++page) {
        EXPECT_EQ(textPage(page)[79].character, ' ');
        EXPECT_EQ(textPage(page)[79].attribute, 0x07);
    }
    EXPECT_FALSE(text::textCursor().visible);
}

TEST(TextPages, PagesAreSeparateAndOutOfRangeIsRefused) {
    text::textSubsystem()->init(1, 1);
    textPage(1)[0] = {'A', 0x1F};
    EXPECT_EQ(textPage(0)[0].character, ' ');
    EXPECT_EQ(textPage(3), nullptr);
    EXPECT_EQ(textPage(-1), nullptr);
    showTextPage(1);
    showTextPage(5); // ignored
    EXPECT_EQ(shownTextPage(), 1);
    // Pages survive close: the programs draw their goodbye screens afterwards.
    EXPECT_EQ(text::textSubsystem()->close, nullptr);
}

TEST(TextPages, CopyTakesEveryCellAndIgnoresPagesOutOfRange) {
    text::textSubsystem()->init(1, 1);
    textPage(2)[0] = {'A', 0x1F};
    // The first and last cells together show that the copy reaches both ends of the page.
    textPage(2)[TextColumns * TextRows - 1] = {'Z', 0x2E};
    copyTextPage(2, 0);
    EXPECT_EQ(textPage(0)[0].character, 'A');
    EXPECT_EQ(textPage(0)[TextColumns * TextRows - 1].attribute, 0x2E);
    EXPECT_EQ(textPage(1)[0].character, ' ');
    // Each call has one valid and one invalid page, so both arguments must be checked for page 1
    // to stay blank.
    copyTextPage(2, 3);
    copyTextPage(-1, 1);
    EXPECT_EQ(textPage(1)[0].character, ' ');
}

TEST(TextPages, CursorIsKeptOnTheScreen) {
    // Rows and columns count from 1, so row 30 clamps to 25 and column 0 to 1.
    setTextCursor(30, 0, true);
    const text::TextCursor cursor = text::textCursor();
    EXPECT_EQ(cursor.row, 25);
    EXPECT_EQ(cursor.column, 1);
    EXPECT_TRUE(cursor.visible);
}

} // namespace
} // namespace kit
