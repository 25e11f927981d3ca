/*
 * Feeds keys and mouse states to the main screen's handler pass by pass and checks the track data,
 * view records, focus and dialog state that result. The fixture also runs the editing keys when a
 * key is left over, so a test can tell a key that was consumed from one passed on. Events made by
 * addNotes lie 10 ticks apart by default. Mouse tests depend on the order of calls, because a
 * press, a held button and a release are separate passes.
 */
#include "music/edit/track_view_input.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/edit/clipboard_undo.h"
#include "music/edit/edit_keys.h"
#include "music/edit/edit_test_support.h"
#include "music/edit/insert_lists.h"

namespace music {
namespace {

using testing::addEvents;
using testing::addNotes;
using testing::makeEditor;

class TrackViewInput : public ::testing::Test {
  protected:
    void SetUp() override { editor = makeEditor(); }
    // One handler pass with the key, then the editing keys as the pass would run them.
    void press(const std::string& key) {
        editor->input.key = key;
        run();
    }
    void run() {
        trackViewHandler(*editor);
        // Mirrors the condition for the editing step: the main screen is showing and the key was
        // not consumed.
        if (editor->shell.dialogState == 0 && !editor->input.key.empty()) editingKeys(*editor);
    }
    // One pass with the pointer at a cell. Button 1 is the press, 2 the button still held and 0
    // none, so a drag is one call with 1 followed by calls with 2.
    void mouse(int row, int column, int button) {
        editor->input.mouseRow = row;
        editor->input.mouseColumn = column;
        editor->input.mouseButton = button;
        // The Shift state counts a held button from the pass after it was first held.
        editor->input.shift = button == 2 && heldBefore ? 1 : 0;
        heldBefore = button == 2;
        run();
    }
    TrackViewRecord& view(int track) { return editor->trackView.views[size_t(track)]; }
    std::unique_ptr<Editor> editor;
    bool heldBefore = false;
};

TEST_F(TrackViewInput, InsOnAnEmptyTrackCreatesEventZero) {
    editor->store.currentTrack = 1;
    // Item 2 of the note list inserts a StopChannel event.
    editor->trackView.noteInsertChoice = 2;
    press(kit::extendedKey(kit::InsertKey));
    ASSERT_EQ(editor->store.tracks[1].eventCount, 1);
    EXPECT_EQ(readEvent(editor->store, 1, 0).kind, StopChannel);
    EXPECT_EQ(eventTime(editor->store, 1, 0), 0u);
    // Track 1 is stored as 2, because 0 means there is nothing to undo.
    EXPECT_EQ(editor->store.undo.trackPlusOne, 2);
    EXPECT_TRUE(editor->store.modified);
    EXPECT_EQ(view(1).cursor, 0);
}

TEST_F(TrackViewInput, InsAppendsAtTheTimeOfTheLastEventWithoutMovingTheCursor) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 3);
    press(kit::extendedKey(kit::InsertKey));
    ASSERT_EQ(editor->store.tracks[1].eventCount, 4);
    // The three notes are at ticks 0, 10 and 20, and the new event repeats the last time.
    EXPECT_EQ(eventTime(editor->store, 1, 3), 20u);
    EXPECT_EQ(view(1).cursor, 0);
}

TEST_F(TrackViewInput, MeasureInsAddsANumberedBreakUpTo256) {
    editor->store.currentTrack = MasterTrack;
    editor->trackView.masterInsertChoice = MeasureInsItem;
    addEvents(editor->store, MasterTrack, {{0, MeasureBreak}, {100, StopMusic}});
    press(kit::extendedKey(kit::InsertKey));
    ASSERT_EQ(editor->store.tracks[0].eventCount, 3);
    // Sorting puts the new break (time 100) before the stop event of the same time.
    const TrackEvent added = readEvent(editor->store, 0, 1);
    EXPECT_EQ(added.kind, MeasureBreak);
    EXPECT_EQ(added.time, 100u);
    EXPECT_EQ(added.a, 1);
    EXPECT_EQ(readEvent(editor->store, 0, 2).kind, StopMusic);
    EXPECT_EQ(editor->store.measureCount, 2);

    // Fills the track up to the limit by hand, one break per tick. The numbers 0 to 255 just fit
    // the byte operand.
    editor->store.tracks[0] = Track{};
    for (int i = 0; i < MaxMeasureBreaks; ++i)
        writeEvent(editor->store, 0, i, {uint32_t(i), MeasureBreak, uint8_t(i)});
    editor->store.tracks[0].eventCount = MaxMeasureBreaks;
    press(kit::extendedKey(kit::InsertKey));
    EXPECT_EQ(editor->store.tracks[0].eventCount, MaxMeasureBreaks);
    // The limit is tested before the slot is written, so the refused insert leaves no trace after
    // the last event.
    EXPECT_TRUE(testing::slotIsZero(editor->store, 0, MaxMeasureBreaks));
}

// Each list keeps its own choice. On track 2 the note list's item 1 counts, whatever is
// highlighted for the master track.
TEST_F(TrackViewInput, MeasureInsOnTheMasterListIsNotTheNoteListsChoice) {
    editor->store.currentTrack = 2;
    editor->trackView.masterInsertChoice = MeasureInsItem;
    editor->trackView.noteInsertChoice = 1;
    press(kit::extendedKey(kit::InsertKey));
    EXPECT_EQ(readEvent(editor->store, 2, 0).kind, ChannelVolume);
}

TEST_F(TrackViewInput, DelAtTheEndOfASelectionKeepsTheCursorIndexWithinTheTrack) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 10);
    // Events 6 to 9 are selected. Deleting them leaves 6 events, so the cursor has to come back to
    // index 5, the last one, and the anchor with it.
    view(1) = {0, 9, 6};
    press(kit::extendedKey(kit::DeleteKey));
    EXPECT_EQ(editor->store.tracks[1].eventCount, 6);
    EXPECT_EQ(view(1).cursor, 5);
    EXPECT_EQ(view(1).anchor, 5);
    EXPECT_TRUE(editor->input.key.empty());
}

TEST_F(TrackViewInput, CutCopiesThenDeletes) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 5);
    // Selects events 1 and 2 of five.
    view(1) = {0, 1, 2};
    press(kit::charKey(kit::CtrlX));
    EXPECT_EQ(editor->store.clipboard.clipCount, 2);
    EXPECT_EQ(editor->store.tracks[1].eventCount, 3);
    // Byte 4 holds 3 here because the former event 3 has moved up to index 1.
    EXPECT_EQ(eventByte(editor->store, 1, 1, 4), 3);
}

TEST_F(TrackViewInput, CtrlVOpensThePasteDialogOfTheClipboardsSource) {
    addNotes(editor->store, 0, 2);
    press(kit::charKey(kit::CtrlV));
    EXPECT_EQ(editor->shell.dialogState, 0); // empty clipboard
    CopySelection(editor->store, 0, 0, 1);
    press(kit::charKey(kit::CtrlV));
    EXPECT_EQ(editor->shell.dialogState, MasterPasteDialog);
    editor->shell.dialogState = 0;
    // Changing only the source track shows that this field alone picks the dialog.
    editor->store.clipboard.clipSource = 4;
    press(kit::charKey(kit::CtrlV));
    EXPECT_EQ(editor->shell.dialogState, PasteDialog);
}

// Ctrl+Backspace is a key of the event list: from the other panes it restores nothing.
TEST_F(TrackViewInput, CtrlBackspaceUndoesInTheEventListOnly) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 4);
    // Leaves an undo to restore, so the unchanged count in the loop comes from the focused pane
    // and not from an empty undo.
    press(kit::extendedKey(kit::DeleteKey));
    ASSERT_EQ(editor->store.tracks[1].eventCount, 3);
    for (const int pane : {InsertPane, TrackSelectorPane}) {
        editor->trackView.focusedPane = pane;
        press(kit::charKey(kit::CtrlBackspace));
        EXPECT_EQ(editor->store.tracks[1].eventCount, 3) << pane;
    }
    editor->trackView.focusedPane = EventListPane;
    press(kit::charKey(kit::CtrlBackspace));
    EXPECT_EQ(editor->store.tracks[1].eventCount, 4);
    EXPECT_TRUE(editor->input.key.empty());
}

TEST_F(TrackViewInput, CtrlASelectsAllAndFunctionKeysOpenTheirStates) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 30);
    // A scrolled view, to show that selecting all also goes back to the top.
    view(1) = {10, 12, 12};
    press(kit::charKey(kit::CtrlA));
    EXPECT_EQ(view(1).viewTop, 0);
    EXPECT_EQ(view(1).cursor, 0);
    EXPECT_EQ(view(1).anchor, 29);
    // The plain numbers pin the state value behind each key, independently of the names in the
    // handler's table.
    const std::pair<uint8_t, int> keys[] = {{kit::F2, 7},   {kit::F4, 16}, {kit::F6, 17},
                                            {kit::F7, 19},  {kit::F8, 20}, {kit::F9, 21},
                                            {kit::F10, 22}, {kit::F11, 23}};
    for (const auto& [scan, state] : keys) {
        // Back to the main screen, so that each state seen was set by the key under test.
        editor->shell.dialogState = 0;
        press(kit::extendedKey(scan));
        EXPECT_EQ(editor->shell.dialogState, state) << int(scan);
    }
    editor->shell.dialogState = 0;
    press(kit::extendedKey(kit::F3));
    EXPECT_TRUE(editor->playback.autoRepeat);
    press(kit::extendedKey(kit::F5));
    EXPECT_TRUE(editor->playback.playing);
}

TEST_F(TrackViewInput, FocusMovesWithTabShiftTabLeftAndRight) {
    int& pane = editor->trackView.focusedPane;
    // Left on the first pane stays there, and three presses of Right from it stop at the last
    // pane.
    press(kit::extendedKey(kit::LeftKey));
    EXPECT_EQ(pane, EventListPane);
    press(kit::extendedKey(kit::RightKey));
    press(kit::extendedKey(kit::RightKey));
    press(kit::extendedKey(kit::RightKey));
    EXPECT_EQ(pane, TrackSelectorPane);
    // Tab goes from the last pane round to the first, and Shift+Tab back again.
    press(kit::charKey(kit::TabKey));
    EXPECT_EQ(pane, EventListPane);
    press(kit::extendedKey(kit::ShiftTab));
    EXPECT_EQ(pane, TrackSelectorPane);
}

TEST_F(TrackViewInput, HotKeysAreConsumedByTheFocusedPaneOnly) {
    editor->store.currentTrack = 2;
    addEvents(editor->store, 2, {{0, ChannelVolume, 0, 30}});
    editor->trackView.focusedPane = InsertPane;
    press("v");
    EXPECT_EQ(editor->trackView.noteInsertChoice, 1);
    // The volume is still 30, so the letter chose an item and did not reach the editing keys as
    // well.
    EXPECT_EQ(eventByte(editor->store, 2, 0, 5), 30);
    press("q"); // no hot key of the note list: an edit key
    EXPECT_EQ(eventByte(editor->store, 2, 0, 5), 22);

    editor->trackView.focusedPane = TrackSelectorPane;
    // The digit is a hot letter in this pane, so it changes the track and is cleared.
    press("1");
    EXPECT_EQ(editor->store.currentTrack, 1);
    EXPECT_TRUE(editor->input.key.empty());
    // A lower-case letter works too, since the handler compares in upper case.
    press("k");
    EXPECT_EQ(editor->store.currentTrack, 16);
    press("s");
    EXPECT_EQ(editor->store.currentTrack, MasterTrack);
    // Four tracks down from the master track. Further down, End reaches track 16 and Down stays
    // there.
    press(kit::extendedKey(kit::PageDownKey));
    EXPECT_EQ(editor->store.currentTrack, 4);
    press(kit::extendedKey(kit::EndKey));
    EXPECT_EQ(editor->store.currentTrack, 16);
    press(kit::extendedKey(kit::DownKey));
    EXPECT_EQ(editor->store.currentTrack, 16);
}

TEST_F(TrackViewInput, EnterOnTheInsertPaneOpensTheItemsDialog) {
    editor->store.currentTrack = 3;
    editor->trackView.focusedPane = InsertPane;
    // The note list has four items, so End chooses index 3.
    press(kit::extendedKey(kit::EndKey));
    EXPECT_EQ(editor->trackView.noteInsertChoice, 3);
    press(kit::charKey(kit::EnterKey));
    EXPECT_EQ(editor->shell.dialogState, 27);
    // The button is set to held so that the dialog does not take the same press for a click of its
    // own.
    EXPECT_EQ(editor->input.mouseButton, 2);
    // Only the master-command dialog receives its choice through pendingAction; this item must
    // leave it alone.
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
}

TEST_F(TrackViewInput, AMasterCommandItemHandsItsChoiceToTheDialog) {
    editor->store.currentTrack = MasterTrack;
    editor->trackView.focusedPane = InsertPane;
    // The hot letter picks item 1, and that index is what the dialog finds in pendingAction after
    // Enter.
    press("C");
    EXPECT_EQ(editor->trackView.masterInsertChoice, 1);
    press(kit::charKey(kit::EnterKey));
    EXPECT_EQ(editor->shell.dialogState, 28);
    EXPECT_EQ(editor->shell.pendingAction, 1);
}

TEST_F(TrackViewInput, ADragFromRow10To14SelectsFiveEvents) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 20);
    mouse(10, 20, 1); // press: the list takes the focus
    EXPECT_EQ(editor->trackView.focusedPane, EventListPane);
    // The first held pass moves cursor and anchor to event 5, the one on row 10. The next two
    // count as shifted and move only the cursor, to 7 and then 9, which leaves events 5 to 9
    // selected.
    mouse(10, 20, 2);
    mouse(12, 20, 2);
    mouse(14, 20, 2);
    EXPECT_EQ(view(1).cursor, 9);
    EXPECT_EQ(view(1).anchor, 5);
}

TEST_F(TrackViewInput, ThumbDragShowsTheEventAtItsRelativePosition) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 100);
    // This press only starts the drag; the list moves in the next pass.
    mouse(6, 42, 1); // the thumb sits on row 6 at the top
    ASSERT_TRUE(editor->input.scrollDrag);
    editor->input.key = "a";
    mouse(19, 42, 2);
    EXPECT_EQ(view(1).cursor, 99);
    // Event 99 on the bottom row puts event 84, 15 rows higher, at the top.
    EXPECT_EQ(view(1).viewTop, 84);
    EXPECT_EQ(view(1).anchor, 99);
    EXPECT_EQ(eventByte(editor->store, 1, 99, 6), 24); // the key was taken by the drag
}

TEST_F(TrackViewInput, ScrollBarPagesAboveAndBelowTheThumb) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 100);
    // The thumb is on row 6, so row 15 lies below it and the cursor goes one page of 16 events
    // down.
    mouse(15, 42, 1);
    EXPECT_EQ(view(1).cursor, 16);
    mouse(15, 42, 0);
    // On the last page the thumb is at the bottom, so row 7 lies above it and the cursor goes from
    // 99 back to 83.
    view(1) = {84, 99, 99};
    mouse(7, 42, 1);
    EXPECT_EQ(view(1).cursor, 83);
}

TEST_F(TrackViewInput, DoubleClicksOnTheDescriptionAndTheTickSignature) {
    editor->input.doubleClick = true;
    mouse(2, 10, 1);
    EXPECT_EQ(editor->shell.dialogState, DescriptionDialog);
    editor->shell.dialogState = 0;
    // Set again so that the second click counts as a double click in its own right.
    editor->input.doubleClick = true;
    mouse(23, 40, 1);
    EXPECT_EQ(editor->shell.dialogState, TimeSignatureDialog);
}

TEST_F(TrackViewInput, StatusRowClicksToggleAutoRepeatAndPlay) {
    mouse(23, 5, 1);
    EXPECT_TRUE(editor->playback.autoRepeat);
    // The click becomes an F5 key, which the same pass carries out, so playing is already on when
    // the call returns.
    mouse(23, 25, 1);
    EXPECT_TRUE(editor->playback.playing);
}

} // namespace
} // namespace music
