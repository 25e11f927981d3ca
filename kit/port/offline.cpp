// The kit opened for rendering into files: the null backend (no window, no device, no
// pacing) with the parts that produce sound and text.
#include "kit/core/backend.h"
#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/text/text_pages.h"

namespace kit {

namespace {

// Any port, IRQ and DMA do: no card is programmed, and BLASTER is not consulted.
constexpr int OfflinePort = 0x220;
constexpr int OfflineIrq = 5;
constexpr int OfflineDma = 1;

} // namespace

int initOffline(int layers, int soundSlots) {
    backend::addSubsystem(sound::soundSubsystem());
    backend::addSubsystem(text::textSubsystem());
    if (const int result = init(layers, soundSlots, 0); result != 0) return result;
    return installSound(true, Voices, MixRate, OfflinePort, OfflineIrq, OfflineDma);
}

} // namespace kit
