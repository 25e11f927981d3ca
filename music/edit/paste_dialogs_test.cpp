/*
 * Drives the paste and master paste dialogs pass by pass and checks the stored choices, the
 * painted page and the tracks after the paste. Each test fills tracks, copies a run, sets
 * dialogState and then calls pass with one key or none. The first pass sets the dialog up, and a
 * closing key needs a further pass before the dialog is gone. Handler and painter work on the one
 * editor that SetUp makes anew for each test.
 */
#include "music/edit/paste_dialogs.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/edit/clipboard_undo.h"
#include "music/edit/edit_test_support.h"
#include "music/edit/track_view_input.h"

namespace music {
namespace {

using testing::addEvents;
using testing::attributeAt;
using testing::makeEditor;
using testing::textAt;

class PasteDialogs : public ::testing::Test {
  protected:
    void SetUp() override { editor = makeEditor(); }
    // One pass of the open dialog, as the shell dispatches it.
    void pass(const std::string& key = "") {
        // The key is replaced on each pass, so a pass without an argument also removes the key of
        // the pass before.
        editor->input.key = key;
        // The state is read once, before the handler can change it. The painter runs only if the
        // dialog is still open afterwards, so a closing pass draws nothing over the page.
        const int state = editor->shell.dialogState;
        if (state == PasteDialog) {
            pasteHandler(*editor);
            if (editor->shell.dialogState == PasteDialog) pastePainter(*editor);
        } else if (state == MasterPasteDialog) {
            masterPasteHandler(*editor);
            if (editor->shell.dialogState == MasterPasteDialog) masterPastePainter(*editor);
        }
    }
    std::unique_ptr<Editor> editor;
};

TEST_F(PasteDialogs, FromTheMasterTrackTheFirstNoteTrackIsOffered) {
    addEvents(editor->store, 2, {{10, PlayNote}, {20, PlayNote}});
    addEvents(editor->store, MasterTrack, {{300, StopMusic}});
    CopySelection(editor->store, 2, 0, 1);
    editor->store.currentTrack = MasterTrack;
    editor->shell.dialogState = PasteDialog;
    // The opening key is handed to the first pass on purpose: the checks below show that it
    // changes neither the destination nor the time text.
    pass(kit::charKey(kit::CtrlV));
    EXPECT_EQ(editor->dialog.paste.destination, 0);
    // At 256 ticks to the measure, time 300 is measure 1 and 44 ticks.
    EXPECT_EQ(editor->dialog.dialogTexts[0], "00001:044"); // the current track's last event
    EXPECT_EQ(attributeAt(WorkPage, 6, 42) >> 4, 9);
    // Enter only starts the close; the paste and the return to the main screen are there after the
    // empty pass that follows.
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->store.tracks[1].eventCount, 2);
    // The paste also makes its destination the current track, while the master track keeps its
    // single event.
    EXPECT_EQ(editor->store.currentTrack, 1);
    EXPECT_EQ(editor->store.tracks[MasterTrack].eventCount, 1);
}

TEST_F(PasteDialogs, DestinationKeysAndChangedTiming) {
    addEvents(editor->store, 1, {{700, PlayNote}, {900, PlayNote}});
    CopySelection(editor->store, 1, 0, 1);
    editor->store.currentTrack = 1;
    editor->shell.dialogState = PasteDialog;
    pass();
    // K is the sixth letter, 10 + 5 = 15. Page Up then takes four off, and the key 0 picks item 9,
    // track 10.
    pass("k"); // track 16
    EXPECT_EQ(editor->dialog.paste.destination, 15);
    pass(kit::extendedKey(kit::PageUpKey));
    EXPECT_EQ(editor->dialog.paste.destination, 11);
    pass("0");
    EXPECT_EQ(editor->dialog.paste.destination, 9);
    pass(kit::charKey(kit::TabKey));
    pass("c");
    EXPECT_EQ(editor->dialog.paste.timing, 1);
    // The field shows the default taken from the last event: 900 is 3 times 256 plus 132.
    EXPECT_EQ(textAt(WorkPage, 15, 29, 9), "00003:132");
    pass(kit::extendedKey(kit::HomeKey));
    // Eight digits fill a field of nine characters, since typing steps over the colon.
    for (const char* digit : {"0", "0", "0", "0", "2", "0", "0", "0"}) pass(digit);
    EXPECT_EQ(editor->dialog.dialogTexts[0], "00002:000");
    pass(kit::charKey(kit::EnterKey));
    pass();
    ASSERT_EQ(editor->store.tracks[10].eventCount, 2);
    // Measure 2 begins at 2 times 256 = 512. The second event keeps its distance of 900 - 700 =
    // 200 ticks and lands on 712.
    EXPECT_EQ(eventTime(editor->store, 10, 0), 512u);
    EXPECT_EQ(eventTime(editor->store, 10, 1), 712u);
}

TEST_F(PasteDialogs, EscapeClosesWithoutPasting) {
    addEvents(editor->store, 1, {{5, PlayNote}});
    CopySelection(editor->store, 1, 0, 0);
    editor->store.currentTrack = 1;
    editor->shell.dialogState = PasteDialog;
    pass();
    pass(kit::charKey(kit::EscapeKey));
    // Escape first puts the focus on CANCEL, item 3, and the next pass closes. As close pastes
    // from every other item, this focus is what keeps the track unchanged.
    EXPECT_EQ(editor->dialog.controls.focus, 3);
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->store.tracks[1].eventCount, 1);
    EXPECT_EQ(editor->store.undo.trackPlusOne, 0);
}

TEST_F(PasteDialogs, PasteLayoutAndFocusMarks) {
    addEvents(editor->store, 1, {{5, PlayNote}});
    CopySelection(editor->store, 1, 0, 0);
    editor->store.currentTrack = 3;
    editor->shell.dialogState = PasteDialog;
    pass();
    pass();
    EXPECT_EQ(textAt(WorkPage, 4, 34, 9), "\xB9 PASTE \xCC");
    EXPECT_EQ(textAt(WorkPage, 5, 34, 18), "Destination Track:");
    EXPECT_EQ(textAt(WorkPage, 9, 25, 15), "(\x08) Keep copied");
    EXPECT_EQ(textAt(WorkPage, 8, 23, 3), "\xC7\xC4\xC4");
    EXPECT_EQ(textAt(WorkPage, 6, 41, 11), "\xDA MTRACK 01");
    EXPECT_EQ(textAt(WorkPage, 21, 42, 11), " MTRACK 16 ");
    EXPECT_EQ(textAt(WorkPage, 18, 29, 8), "<  OK  >");
    EXPECT_EQ(textAt(WorkPage, 20, 28, 10), "< CANCEL >");
    EXPECT_EQ(attributeAt(WorkPage, 8, 51), 0x9F);  // destination track 3, hot digit
    // Track 12 is the second letter row, 16 + 1, and its letter stands at column 43 + 1.
    EXPECT_EQ(attributeAt(WorkPage, 17, 44), 0x1F); // T of track 12
    EXPECT_EQ(editor->shell.helpLine, "\xFF");
}

TEST_F(PasteDialogs, MasterPasteDefaultsToTheLastMasterEvent) {
    addEvents(editor->store, MasterTrack,
              {{0, MovLoopVal, 1}, {100, IncLoopVal}, {400, StopMusic}});
    // Events 0 and 1, at times 0 and 100, are copied. The default start is the last master event
    // at 400, so they land on 400 and 500, and the count grows from 3 to 5.
    CopySelection(editor->store, MasterTrack, 0, 1);
    editor->store.currentTrack = 4;
    editor->shell.dialogState = MasterPasteDialog;
    pass(kit::charKey(kit::CtrlV));
    EXPECT_EQ(textAt(WorkPage, 7, 30, 16), "\xB9 MASTER PASTE \xCC");
    EXPECT_EQ(textAt(WorkPage, 9, 24, 25), " Start Timing:  00001:144");
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->store.currentTrack, MasterTrack);
    ASSERT_EQ(editor->store.tracks[MasterTrack].eventCount, 5);
    // The pasted event shares time 400 with the old event at index 2 and is placed after it.
    EXPECT_EQ(eventTime(editor->store, MasterTrack, 3), 400u);
    EXPECT_EQ(eventTime(editor->store, MasterTrack, 4), 500u);
}

TEST_F(PasteDialogs, MasterPasteCancelByMouse) {
    addEvents(editor->store, MasterTrack, {{0, StopMusic}});
    CopySelection(editor->store, MasterTrack, 0, 0);
    editor->shell.dialogState = MasterPasteDialog;
    pass();
    // The click takes three passes: the press moves the focus to CANCEL, item 2 in this dialog,
    // the release follows, and the pass with no button closes.
    editor->input.mouseRow = 11;
    editor->input.mouseColumn = 40;
    editor->input.mouseButton = 1;
    pass();
    EXPECT_EQ(editor->dialog.controls.focus, 2);
    editor->input.mouseButton = -1;
    pass();
    editor->input.mouseButton = 0;
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->store.tracks[MasterTrack].eventCount, 1);
}

TEST_F(PasteDialogs, ATooFullDestinationOpensTheMessage) {
    addEvents(editor->store, 1, {{5, PlayNote}, {6, PlayNote}});
    CopySelection(editor->store, 1, 0, 1);
    // Only the count is set, which is enough to leave one free place for two copied events.
    editor->store.tracks[2].eventCount = MaxEvents - 1;
    editor->store.currentTrack = 2;
    editor->shell.dialogState = PasteDialog;
    pass();
    pass(kit::charKey(kit::EnterKey));
    pass();
    // The message state survives because close returns to the main screen before it calls
    // PasteInto, not after.
    EXPECT_EQ(editor->shell.dialogState, TrackFullMessage);
    EXPECT_EQ(editor->store.tracks[2].eventCount, MaxEvents - 1);
    EXPECT_EQ(editor->dialog.controls,
              DialogControls{}); // the message box starts from a cleared block
}

} // namespace
} // namespace music
