/*
 * Runs three of the insert dialogs, loop value, note and stop channel, by calling a handler and
 * painter for each pass and then reading the store. Closing takes two passes, one for the key and
 * one in which the dialog ends, so each test finishes with an extra pass without a key.
 */
#include "music/insert/insert_dialogs.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/edit/clipboard_undo.h"
#include "music/edit/edit_test_support.h"
#include "music/state/dialog_state.h"

namespace music {
namespace {

class InsertDialogs : public ::testing::Test {
  protected:
    // One pass of the open dialog as the shell runs it: handler, then painter.
    void pass(void (*handler)(Editor&), void (*painter)(Editor&), const std::string& key = "") {
        editor->input.key = key;
        handler(*editor);
        if (editor->shell.dialogState != MainScreenState) painter(*editor);
        // A release is seen by one pass and then becomes 0, while a held button stays 1 until
        // mouse is called again.
        editor->input.mouseButton = editor->input.mouseButton == -1 ? 0 : editor->input.mouseButton;
    }
    void mouse(int row, int column, int button) {
        editor->input.mouseRow = row;
        editor->input.mouseColumn = column;
        editor->input.mouseButton = button;
    }
    int count(int track) const { return editor->store.tracks[size_t(track)].eventCount; }
    std::unique_ptr<Editor> editor = testing::makeEditor();
};

TEST_F(InsertDialogs, ChoicesCycleWithUpAndDownAndLoopValIncTakesNoNumber) {
    editor->store.currentTrack = MasterTrack;
    editor->shell.dialogState = InsertLoopValDialog;
    pass(loopValHandler, loopValPainter);
    EXPECT_EQ(editor->dialog.controls.focus, 1); // on Time
    pass(loopValHandler, loopValPainter, kit::extendedKey(kit::UpKey));
    EXPECT_EQ(editor->dialog.controls.focus, 0);                          // the list
    // On the list the arrows change the choice and are used up there, so the focus stays at 0.
    pass(loopValHandler, loopValPainter, kit::extendedKey(kit::UpKey));   // wraps to SUB
    pass(loopValHandler, loopValPainter, kit::extendedKey(kit::DownKey)); // back to INC
    EXPECT_EQ(editor->dialog.controls.focus, 0);
    pass(loopValHandler, loopValPainter, kit::charKey(kit::TabKey));
    pass(loopValHandler, loopValPainter, kit::charKey(kit::TabKey)); // n1
    // A number is typed although INC takes none; the event's a must still be 0 at the end.
    for (const char* digit : {"0", "0", "9"}) pass(loopValHandler, loopValPainter, digit);
    EXPECT_EQ(editor->dialog.dialogTexts[1], "009 ");
    pass(loopValHandler, loopValPainter, kit::charKey(kit::EnterKey));
    pass(loopValHandler, loopValPainter);
    ASSERT_EQ(count(MasterTrack), 1);
    const TrackEvent event = readEvent(editor->store, MasterTrack, 0);
    EXPECT_EQ(event.kind, IncLoopVal);
    EXPECT_EQ(event.a, 0);
}

TEST_F(InsertDialogs, AReleaseOnTheBracketsTogglesTheCheckBox) {
    editor->store.currentTrack = 2;
    editor->shell.dialogState = InsertNoteDialog;
    pass(insertNoteHandler, insertNotePainter);
    mouse(17, 51, 1); // the cloning box
    pass(insertNoteHandler, insertNotePainter);
    EXPECT_EQ(editor->dialog.controls.focus, 6);
    // The toggle needs this release on the item pressed in the pass before; the press itself moved
    // the focus there.
    mouse(17, 51, -1);
    pass(insertNoteHandler, insertNotePainter);
    EXPECT_EQ(editor->dialog.insert.cloning, 1);
    // Moves the pointer off the dialog so that only Enter acts.
    mouse(1, 1, 0);
    pass(insertNoteHandler, insertNotePainter, kit::charKey(kit::EnterKey));
    pass(insertNoteHandler, insertNotePainter);
    EXPECT_EQ(count(2), 2); // the note and its one default clone
}

TEST_F(InsertDialogs, EscWritesNothingAndKeepsTheUndo) {
    testing::addNotes(editor->store, 1, 2);
    // The snapshot is of track 1 while the dialog works on track 3. trackPlusOne staying 2 shows
    // that no new snapshot replaced it.
    TakeUndo(editor->store, 1);
    editor->store.currentTrack = 3;
    editor->shell.dialogState = InsertStopChannelDialog;
    pass(stopChannelHandler, stopChannelPainter);
    pass(stopChannelHandler, stopChannelPainter, kit::charKey(kit::EscapeKey));
    pass(stopChannelHandler, stopChannelPainter);
    EXPECT_EQ(editor->shell.dialogState, MainScreenState);
    EXPECT_EQ(count(3), 0);
    EXPECT_EQ(editor->store.undo.trackPlusOne, 2);
    EXPECT_FALSE(editor->store.modified);
}

} // namespace
} // namespace music
