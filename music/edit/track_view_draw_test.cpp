/*
 * Draws the main screen for a small prepared editor and reads characters and colours back from the
 * work page. Each test starts from a new editor on track 1, sets the view record, playback or
 * focus it needs, and calls drawTrackView once or more. Positions are screen rows and columns
 * counted from 1, so event i of an unscrolled list is expected on row 5 + i.
 */
#include "music/edit/track_view_draw.h"

#include <gtest/gtest.h>

#include "music/edit/edit_test_support.h"

namespace music {
namespace {

using testing::addNotes;
using testing::attributeAt;
using testing::cell;
using testing::makeEditor;
using testing::textAt;

// An attribute keeps the background in its high four bits and the foreground in the low four.
int backgroundAt(int row, int column) {
    return attributeAt(WorkPage, row, column) >> 4;
}

class TrackViewDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        editor = makeEditor();
        editor->store.currentTrack = 1;
    }
    std::unique_ptr<Editor> editor;
};

// Fifteen is the first count for which the drawing tries all 16 rows, so row 20 shows that no
// event past the end is drawn.
TEST_F(TrackViewDraw, FifteenEventsShowFifteenLinesAndNoScrollBar) {
    addNotes(editor->store, 1, 15);
    drawTrackView(*editor);
    EXPECT_EQ(textAt(WorkPage, 5, 3, 9), "00000:000");
    EXPECT_EQ(textAt(WorkPage, 19, 3, 9), "00000:140");
    EXPECT_EQ(textAt(WorkPage, 20, 3, 9), "         ");
    EXPECT_EQ(cell(WorkPage, 5, 42).character, ' ');
}

TEST_F(TrackViewDraw, BelowFifteenEventsTheListStartsAtTheFirst) {
    addNotes(editor->store, 1, 14);
    editor->trackView.views[1].viewTop = 3;
    drawTrackView(*editor);
    EXPECT_EQ(editor->trackView.views[1].viewTop, 0);
    EXPECT_EQ(textAt(WorkPage, 5, 3, 9), "00000:000");
}

TEST_F(TrackViewDraw, SeventeenEventsShowTheScrollBarWithTheThumbAtBothEnds) {
    addNotes(editor->store, 1, 17);
    drawTrackView(*editor);
    EXPECT_EQ(cell(WorkPage, 5, 42).character, 24);
    EXPECT_EQ(cell(WorkPage, 20, 42).character, 25);
    EXPECT_EQ(cell(WorkPage, 6, 42).character, 219);
    EXPECT_EQ(attributeAt(WorkPage, 6, 42), 0x0F);
    EXPECT_EQ(cell(WorkPage, 19, 42).character, 178);
    EXPECT_EQ(attributeAt(WorkPage, 19, 42), 0x70);

    // The last page of 17 events starts at event 1, which puts event 16, at tick 160, on row 20
    // and the thumb on its lowest row.
    editor->trackView.views[1] = {1, 16, 16};
    drawTrackView(*editor);
    EXPECT_EQ(cell(WorkPage, 19, 42).character, 219);
    EXPECT_EQ(textAt(WorkPage, 20, 3, 9), "00000:160");
}

TEST_F(TrackViewDraw, TheThumbOfAFullTrackStaysOnTheBar) {
    addNotes(editor->store, 1, MaxEvents, 1);
    // Tops from the first to the last possible page; counting over 25 rows also catches a thumb
    // drawn outside the bar.
    for (const int top : {0, 2600, 5000, MaxEvents - 16}) {
        editor->trackView.views[1] = {top, top, top};
        drawTrackView(*editor);
        int thumbs = 0;
        for (int row = 1; row <= 25; ++row) thumbs += cell(WorkPage, row, 42).character == 219;
        EXPECT_EQ(thumbs, 1) << top;
    }
    // The loop ended on the last page, so the thumb is at its lowest row.
    EXPECT_EQ(cell(WorkPage, 19, 42).character, 219);
}

TEST_F(TrackViewDraw, SelectionIsBlueAndTheLastFiredEventRed) {
    addNotes(editor->store, 1, 10);
    // The selection covers events 3 to 6, which are rows 8 to 11.
    editor->trackView.views[1] = {0, 6, 3};
    editor->playback.playbackPosition[1] = 9; // event 8 fired last
    drawTrackView(*editor);
    for (int row = 5; row <= 14; ++row) {
        const int expected = row >= 8 && row <= 11 ? 1 : row == 13 ? 4 : 0;
        EXPECT_EQ(backgroundAt(row, 2), expected) << row;
        EXPECT_EQ(backgroundAt(row, 42), expected) << row;
    }
    EXPECT_EQ(attributeAt(WorkPage, 9, 3) & 15, 9); // the time keeps its colour
}

TEST_F(TrackViewDraw, ReadOutsInGreen) {
    editor->playback.loopVal = 7;
    editor->playback.currentTick = 300;
    editor->playback.elapsedTicks = 70 * 3725 + 12; // 1 h 2 min 5 s and 12 frames
    drawTrackView(*editor);
    EXPECT_EQ(textAt(WorkPage, 15, 59, 3), " 7 ");
    // With 256 ticks to the measure, tick 300 is measure 1 and 44 ticks.
    EXPECT_EQ(textAt(WorkPage, 21, 52, 9), "00001:044");
    EXPECT_EQ(textAt(WorkPage, 23, 52, 5), " 256 ");
    EXPECT_EQ(textAt(WorkPage, 18, 51, 11), "01:02:05:12");
    EXPECT_EQ(attributeAt(WorkPage, 18, 51), 0x02);
}

TEST_F(TrackViewDraw, InsertPaneAndSelectorWithFocusHighlightsAndHotLetters) {
    // Choice 1 is the item on row 6, so row 5 shows the plain colours and row 6 the same colours
    // inverted: 0x17 becomes 0x71 and 0x1F becomes 0xF1.
    editor->trackView.noteInsertChoice = 1;
    editor->trackView.focusedPane = InsertPane;
    drawTrackView(*editor);
    EXPECT_EQ(textAt(WorkPage, 5, 46, 18), " Play Note        ");
    EXPECT_EQ(textAt(WorkPage, 9, 46, 18), std::string(18, '\xCD')); // the frame after 4 items
    EXPECT_EQ(attributeAt(WorkPage, 5, 47), 0x1F);                   // hot letter
    EXPECT_EQ(attributeAt(WorkPage, 5, 48), 0x17);
    EXPECT_EQ(attributeAt(WorkPage, 6, 50), 0x71); // the highlighted item, inverted
    EXPECT_EQ(attributeAt(WorkPage, 6, 55), 0xF1);
    EXPECT_EQ(cell(WorkPage, 4, 45).character, 201); // the pane's frame
    EXPECT_EQ(cell(WorkPage, 9, 64).character, 188);

    // The master track swaps in the longer insert list, and the new focus moves both the frame and
    // the hot letters to the selector.
    editor->store.currentTrack = MasterTrack;
    editor->trackView.focusedPane = TrackSelectorPane;
    drawTrackView(*editor);
    EXPECT_EQ(textAt(WorkPage, 12, 46, 18), " Measure Ins      ");
    EXPECT_EQ(cell(WorkPage, 22, 78).character, 188);
    EXPECT_EQ(attributeAt(WorkPage, 16, 68), 0x1F); // M of track 11
    EXPECT_EQ(attributeAt(WorkPage, 15, 76), 0x1F); // 0 of track 10
    // 0xF1 rather than 0x1F shows that the hot letter was painted before the row was inverted.
    EXPECT_EQ(attributeAt(WorkPage, 5, 70), 0xF1);  // S of the master row, inverted
}

} // namespace
} // namespace music
