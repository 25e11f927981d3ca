// Headless rendering of music into a WAV file: the kit runs without a display or an audio
// device, and every pass renders its 315 samples, so the file is the same on every run.
#pragma once

#include <functional>
#include <string>

#include "music/cxe/pitch_table.h"
#include "music/state/playback.h"
#include "music/store/track_store.h"

namespace music {

// The kit must be open for offline rendering (kit::initOffline). Captures the output into the WAV
// at `hostPath` while it runs `runPass` once per pass (before that pass renders) until it returns
// false or `maxPasses` passes are done. `progress`, when set, hears the number of passes done after
// each pass. Returns 0 or the kit's status; `passesDone` gets the passes rendered.
int renderToWav(const std::string& hostPath, int maxPasses, const std::function<bool()>& runPass,
                int& passesDone, const std::function<void(int)>& progress = {});

// Plays the project from the stopped state for `passes` passes (a stop of the music ends
// the render early) and writes them to the WAV.
int renderSequencerToWav(Playback& playback, const TrackStore& store,
                         const PitchTableType& pitchTable, int passes, const std::string& hostPath);

} // namespace music
