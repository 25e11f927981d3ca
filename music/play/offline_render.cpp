#include "music/play/offline_render.h"

#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/text/text_pages.h"
#include "music/play/sequencer.h"

namespace music {

namespace {

// Any port, IRQ and DMA do: no card is programmed, and BLASTER is not consulted.
constexpr int RenderPort = 0x220;
constexpr int RenderIrq = 5;
constexpr int RenderDma = 1;

} // namespace

int openOfflineKit(int layers, int soundSlots) {
    kit::backend::addSubsystem(kit::sound::soundSubsystem());
    kit::backend::addSubsystem(kit::text::textSubsystem());
    if (const int result = kit::init(layers, soundSlots, 0); result != 0) return result;
    return kit::installSound(true, kit::Voices, kit::MixRate, RenderPort, RenderIrq, RenderDma);
}

int renderToWav(const std::string& hostPath, int maxPasses, const std::function<bool()>& runPass,
                int& passesDone, const std::function<void(int)>& progress) {
    passesDone = 0;
    if (const int result = kit::sound::startCapture(hostPath); result != 0) return result;
    while (passesDone < maxPasses && runPass()) {
        kit::waitRetrace(1);
        ++passesDone;
        if (progress) progress(passesDone);
    }
    return kit::sound::stopCapture();
}

int renderSequencerToWav(Playback& playback, const TrackStore& store,
                         const PitchTableType& pitchTable, int passes,
                         const std::string& hostPath) {
    StopPlayback(playback);
    togglePlaying(playback);
    int passesDone = 0;
    return renderToWav(
        hostPath, passes,
        [&] {
            if (!playback.playing) return false;
            SequencerTick(playback, store, pitchTable, false);
            return true;
        },
        passesDone);
}

} // namespace music
