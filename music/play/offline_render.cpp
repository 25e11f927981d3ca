/*
 * Drives the kit pass by pass while it captures to a WAV, with the sequencer as one possible
 * source of the music.
 */
#include "music/play/offline_render.h"

#include "kit/kit.h"
#include "music/play/sequencer.h"

namespace music {

int renderToWav(const std::string& hostPath, int maxPasses, const std::function<bool()>& runPass,
                int& passesDone, const std::function<void(int)>& progress) {
    passesDone = 0;
    if (const int result = kit::startCapture(hostPath); result != 0) return result;
    // The limit is tested first, so runPass is not called for a pass that would not be rendered.
    while (passesDone < maxPasses && runPass()) {
        kit::waitRetrace(1);
        ++passesDone;
        if (progress) progress(passesDone);
    }
    return kit::stopCapture();
}

int renderSequencerToWav(Playback& playback, const TrackStore& store,
                         const PitchTableType& pitchTable, int passes,
                         const std::string& hostPath) {
    // Stopping first makes the toggle below a start, from tick 0.
    StopPlayback(playback);
    togglePlaying(playback);
    int passesDone = 0;
    return renderToWav(
        hostPath, passes,
        [&] {
            // Checked before the tick, so the pass in which the music stops is still rendered.
            if (!playback.playing) return false;
            SequencerTick(playback, store, pitchTable, false);
            return true;
        },
        passesDone);
}

} // namespace music
