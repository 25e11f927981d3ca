#include <gtest/gtest.h>

#include "music/cxe/sound_log_test_support.h"
#include "music/edit/edit_test_support.h"
#include "music/play/editor_playback.h"
#include "music/record/piano_handler.h"
#include "music/record/record_dialogs.h"
#include "music/state/dialog_state.h"

namespace music {
namespace {

// While a take is recorded the other tracks play on: the pass loop runs the recording window
// and then the sequencer's tick, as the shell does.
TEST(RecordingProgress, OtherTracksPlayWhileATakeIsRecorded) {
    auto editor = testing::makeEditor();
    soundLog().reset();
    editor->playback.sound = loggingSoundCalls();
    editor->pitchTable = buildPitchTable();
    testing::addEvents(editor->store, 2, {{2, PlayNote, 4, 6, 12, 0}});
    for (int text : {SampleText, TrackText, ChannelText})
        editor->dialog.dialogTexts[size_t(text)] = "01 ";
    editor->store.currentTrack = 1;
    editor->shell.dialogState = RecordingInProgressState;
    editor->playback.playing = true;
    for (uint8_t scanCode : {0, 0, 16, 16}) { // Q goes down at tick 2
        soundLog().nextPass();
        editor->input.lastScanCode = scanCode;
        recordingHandler(*editor);
        if (editor->playback.playing) sequencerTick(*editor);
    }
    EXPECT_EQ(editor->shell.dialogState, RecordingInProgressState);
    const std::vector<std::string> plays = soundLog().calls("play");
    // The live note on channel 1 + 16; the recorded note, now at the playback tick, on the
    // recording track's voice 1; track 2's note on its voice 7.
    EXPECT_EQ(plays, (std::vector<std::string>{"3: play 1 17 5513 0", "3: play 1 1 5513 0",
                                               "3: play 5 7 11025 0"}));
    ASSERT_EQ(editor->store.tracks[1].eventCount, 1);
    EXPECT_EQ(eventTime(editor->store, 1, 0), 2u);
}

} // namespace
} // namespace music
