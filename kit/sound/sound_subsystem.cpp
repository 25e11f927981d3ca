#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/sound/capture.h"
#include "kit/sound/renderer.h"
#include "kit/sound/sound_slots.h"
#include "kit/sound/voice_commands.h"

namespace kit::sound {

namespace {

int initSound(int /*layers*/, int soundSlots) {
    allocateSlots(soundSlots);
    resetVoiceCommands();
    // A device opened by the backend has already started the clock; otherwise the passes
    // drive it, and commands land on the first sample of their pass.
    if (!deviceAttached()) {
        resetOutput();
        setLatencySamples(0);
    }
    return 0;
}

void closeSound() {
    stopAttachedDevice();
    // Close must not replace the status a fatal error is about to show.
    const Status shown = lastStatus();
    stopCapture();
    setStatus(shown);
    resetVoiceCommands();
    releaseSlots();
    resetOutput();
    setLatencySamples(0);
}

// Without a device the pass itself renders its 315 samples, so headless runs are exact and
// repeatable.
void endSoundPass() {
    queueFoldedCommands();
    if (!deviceAttached()) {
        int16_t pass[SamplesPerPass];
        render(pass, SamplesPerPass);
    }
    drainCapture();
    releaseUnusedBuffers();
}

const backend::Subsystem subsystem{"sound", initSound, closeSound, endSoundPass};

} // namespace

const backend::Subsystem* soundSubsystem() {
    return &subsystem;
}

} // namespace kit::sound
