// The in-editor sequencer: one tick per main-loop pass while playing.
#pragma once

#include "music/cxe/pitch_table.h"
#include "music/state/playback.h"
#include "music/store/track_store.h"

namespace music {

// Fires every event of every track whose time equals CurrentTick, then advances the tick.
// `recording` is true while the recording-in-progress dialog is open: a master event of
// kind GotoMeasure or higher then stops playback.
void SequencerTick(Playback& playback, const TrackStore& store, const PitchTableType& pitchTable,
                   bool recording);
// Clears Playing, zeroes tick, elapsed time, LoopVal and positions, silences voices 1..16
// and sets them to full volume.
void StopPlayback(Playback& playback);
// Back to tick 0 with LoopVal 0; elapsed time and voices are left alone.
void RestartMusic(Playback& playback);
// Every track continues at MeasureIndex row `measure`; the tick becomes the time of the
// master record there.
void JumpToMeasure(Playback& playback, const TrackStore& store, int measure);
// The play/stop command: starting resets nothing, stopping calls StopPlayback.
void togglePlaying(Playback& playback);

} // namespace music
