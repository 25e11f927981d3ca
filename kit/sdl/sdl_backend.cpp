#include "kit/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>

#include "kit/kit.h"
#include "kit/sdl/audio_device.h"
#include "kit/sdl/event_pump.h"
#include "kit/sdl/pacing.h"
#include "kit/sdl/pass_clock.h"
#include "kit/sdl/window.h"

namespace kit::sdl {

namespace {

WindowSettings windowSettings;
int audioBuffer = DefaultAudioBuffer;
Pacer pacer;
bool rateReported = false;

int open() {
    if (const int result = openWindow(windowSettings); result != 0) return result;
    // Without a device the sound is still mixed pass by pass, just not heard; a missing
    // speaker should not keep anyone from editing, so this is a warning, not a failure.
    const Status before = lastStatus();
    if (openAudioDevice(audioBuffer) != 0) {
        std::fprintf(stderr, "Warning: %s (%s); continuing without sound.\n",
                     statusText(Status::NoAudioDevice), audioDeviceError());
        setStatus(before);
    }
    resetEvents();
    startPacer(pacer, monotonicNow(), audioBufferSamples());
    rateReported = false;
    return 0;
}

void close() {
    closeAudioDevice();
    closeWindow();
    // SDL keeps process-wide state (its D-Bus connection, hints) until SDL_Quit; release it
    // once neither the window nor the audio device needs SDL any more.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void endPass() {
    sleepUntil(pacer.deadline);
    const int64_t start = monotonicNow();
    pumpEvents(start);
    // The pass that starts now is passCount() + 1; the device clock should stand at its first
    // sample (see audio_device.h).
    if (audioDeviceOpen()) {
        AudioClock clock{static_cast<int64_t>(passCount() + 1) * SamplesPerPass,
                         deviceSamplesConsumed()};
        nextDeadline(pacer, start, &clock);
        if (pacer.clockRejected && !rateReported) {
            std::fprintf(stderr,
                         "Warning: the audio device's clock runs at %.0f Hz instead of %d Hz; "
                         "passes keep the system clock.\n",
                         pacer.deviceRate, MixRate);
            rateReported = true;
        }
    } else {
        nextDeadline(pacer, start, nullptr);
    }
}

// timeOfDay is left to the kit, which reads the local clock when a backend has none.
const kit::backend::Backend sdlBackend{"sdl", open, close, presentScreen, endPass, nullptr};

} // namespace

const kit::backend::Backend* backend(const WindowSettings& window, int audioBufferSamples) {
    windowSettings = window;
    audioBuffer = audioBufferSamples;
    return &sdlBackend;
}

std::string preferenceFolder(const std::string& program) {
    char* folder = SDL_GetPrefPath("velora", program.c_str());
    if (folder == nullptr) return {};
    std::string path = folder;
    SDL_free(folder);
    return path;
}

} // namespace kit::sdl
