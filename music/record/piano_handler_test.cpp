/*
 * Drives PianoHandler pass by pass with made-up scan codes and mouse states, then checks the
 * returned notes, the logged sound calls and the events in track 2. The fixture's pass function
 * stands in for the program's loop: it sets the input, starts a new pass in the sound log, runs
 * the handler and, while recording, advances the playback tick. Piano state carries over from one
 * pass to the next within a test, so the order of the calls is part of each case.
 */
#include "music/record/piano_handler.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/cxe/sound_log_test_support.h"
#include "music/edit/edit_test_support.h"
#include "music/state/dialog_state.h"

namespace music {
namespace {

// Q and W are the first two piano keys, notes 1 and 2. Adding Release gives the code of the key
// coming up, 144 for Q, which is no piano key.
constexpr uint8_t Q = 16, W = 17, Release = 128;

class PianoHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        soundLog().reset();
        editor->playback.sound = loggingSoundCalls();
        editor->pitchTable = buildPitchTable();
        editor->dialog.dialogTexts[SampleText] = "03 ";
        editor->dialog.dialogTexts[TrackText] = "02 ";
        editor->dialog.dialogTexts[ChannelText] = "05 ";
        editor->store.currentTrack = 2;
    }
    // One pass with the keyboard controller's last byte and the mouse as given.
    int pass(uint8_t scanCode, int button = 0, int row = 1, int column = 1) {
        // An Enter found after the pass can then come only from the handler.
        editor->input.key.clear();
        editor->input.lastScanCode = scanCode;
        editor->input.mouseButton = button;
        editor->input.mouseRow = row;
        editor->input.mouseColumn = column;
        soundLog().nextPass();
        const int note = PianoHandler(*editor);
        // The tick moves after the handler, so the first pass of a recording is stamped 0.
        if (editor->shell.dialogState == RecordingInProgressState) ++editor->playback.currentTick;
        return note;
    }
    int count() const { return editor->store.tracks[2].eventCount; }
    TrackEvent event(int index) const { return readEvent(editor->store, 2, index); }
    void releaseVoice() { editor->dialog.piano.release = 1; }

    std::unique_ptr<Editor> editor = testing::makeEditor();
};

TEST_F(PianoHandlerTest, AHeldKeyStrikesOnceAndPlaysOnTheLiveVoice) {
    std::vector<int> notes;
    for (uint8_t code : {Q, Q, Q, uint8_t(Q + Release), uint8_t(Q + Release), Q})
        notes.push_back(pass(code));
    // The sixth pass strikes again because the release before it cleared the key state.
    EXPECT_EQ(notes, (std::vector<int>{1, 0, 0, 0, 0, 1}));
    ASSERT_EQ(soundLog().calls("play").size(), 2u);
    // Pass 1, sample 3, voice 5 + 16 = 21, the pitch of the first key, no loop.
    EXPECT_EQ(soundLog().calls("play")[0], "1: play 3 21 5513 0");
    EXPECT_TRUE(soundLog().calls("stop").empty()); // no release voice
    EXPECT_EQ(count(), 0);                         // nothing recorded outside recording
}

TEST_F(PianoHandlerTest, RecordsNotesAndReleasesAtTheirTicks) {
    editor->shell.dialogState = RecordingInProgressState;
    releaseVoice();
    editor->dialog.piano.loop = 1;
    pass(0);           // tick 0
    pass(Q);           // tick 1: Q down
    pass(Q);           // held
    pass(W);           // tick 3: W while Q is held
    pass(W + Release); // tick 4: W up, Q still held
    // The key state is already 0, so a repeated release code adds no fourth event.
    pass(W + Release); // nothing more
    ASSERT_EQ(count(), 3);
    const TrackEvent q = event(0), w = event(1), stop = event(2);
    EXPECT_EQ(q.time, 1u);
    EXPECT_EQ(q.kind, PlayNote);
    EXPECT_EQ(q.a, 2);
    EXPECT_EQ(q.b, 4);
    EXPECT_EQ(q.c, 0);
    EXPECT_EQ(q.d, 1);
    EXPECT_EQ(w.time, 3u);
    EXPECT_EQ(w.c, 1);
    EXPECT_EQ(stop.time, 4u);
    EXPECT_EQ(stop.kind, StopChannel);
    EXPECT_EQ(stop.a, 4);
    // The log counts passes from 1 and the ticks from 0, so the stop at tick 4 is in pass 5.
    EXPECT_EQ(soundLog().calls("stop"), (std::vector<std::string>{"5: stop 21"}));
    // The cursor follows the newest event, index 2 of three.
    EXPECT_EQ(editor->trackView.views[2].cursor, 2);
}

TEST_F(PianoHandlerTest, DraggingAlongTheKeysStrikesEachOnce) {
    std::vector<int> notes;
    // The press strikes column 23; the first drag passes stay on that column and strike nothing.
    notes.push_back(pass(0, 1, 8, 23));
    for (int column = 23; column <= 30; ++column) {
        notes.push_back(pass(0, 2, 8, column));
        notes.push_back(pass(0, 2, 8, column));
    }
    notes.push_back(pass(0, -1, 8, 30));
    std::vector<int> struck;
    for (int note : notes)
        if (note != 0) struck.push_back(note);
    EXPECT_EQ(struck, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Off the keyboard the mouse plays nothing.
    EXPECT_EQ(pass(0, 1, 11, 25), 0);
    // The 31 keys end at column 53, so 54 is the first column past them.
    EXPECT_EQ(pass(0, 1, 8, 54), 0);
}

TEST_F(PianoHandlerTest, AFullRecordingTrackTurnsTheNoteIntoEnter) {
    // With the track full the insert is refused, which leaves the count as it was and sets Enter.
    testing::addNotes(editor->store, 2, MaxEvents);
    editor->shell.dialogState = RecordingInProgressState;
    pass(Q);
    EXPECT_EQ(count(), MaxEvents);
    EXPECT_TRUE(kit::isChar(editor->input.key, kit::EnterKey));
}

} // namespace
} // namespace music
