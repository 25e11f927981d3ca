/*
 * Checks that the editor's tick passes the recording state on to the sequencer. Each case plays
 * one tick over a lone conditional jump under a different dialog state, then reads the play flag
 * and the tick.
 */
#include "music/play/editor_playback.h"

#include <gtest/gtest.h>

#include <memory>

#include "music/cxe/sound_log_test_support.h"
#include "music/play/sequencer.h"
#include "music/state/editor.h"

namespace music {
namespace {

class EditorPlaybackTest : public testing::TestWithParam<int> {};

// Only the recording-in-progress dialog stops the music at a jump, even one not taken.
TEST_P(EditorPlaybackTest, JumpStopsOnlyARecording) {
    auto editor = std::make_unique<Editor>();
    editor->playback.sound = loggingSoundCalls();
    // LoopVal starts at 0 and a byte cannot exceed 255, so the condition fails in each case.
    writeEvent(editor->store, MasterTrack, 0, TrackEvent{0, IfGreaterGoto, 255, 0, 0, 0});
    editor->store.tracks[MasterTrack].eventCount = 1;
    editor->shell.dialogState = GetParam();
    togglePlaying(editor->playback);
    sequencerTick(*editor);
    EXPECT_EQ(editor->playback.playing, GetParam() != RecordingInProgressState);
    EXPECT_EQ(editor->playback.currentTick, GetParam() != RecordingInProgressState ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(DialogStates, EditorPlaybackTest,
                         testing::Values(0, 17, RecordingInProgressState, 19));

} // namespace
} // namespace music
