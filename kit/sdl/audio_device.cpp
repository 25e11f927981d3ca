#include "kit/sdl/audio_device.h"

#include "kit/kit.h"
#include "kit/sound/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace kit::sdl {

namespace {

// Commands issued this early in a pass are ahead of the renderer (see audio_device.h).
constexpr int CommandWindowSamples = 128;

SDL_AudioDeviceID device = 0;
int bufferSamples = 0;
bool startedAudio = false; // we initialised SDL's audio subsystem, so we quit it
std::string lastError;

// Runs on SDL's audio thread; render() neither blocks nor allocates.
void fillBuffer(void* /*context*/, Uint8* stream, int bytes) {
    sound::render(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)));
}

int fail(const char* reason) {
    lastError = reason;
    if (startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio = false;
    setStatus(Status::NoAudioDevice);
    return static_cast<int>(Status::NoAudioDevice);
}

} // namespace

int openAudioDevice(int requestedSamples) {
    closeAudioDevice();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
        startedAudio = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = MixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    // Below 32 samples the callback overhead dominates; above 8192 the latency is useless.
    wanted.samples = static_cast<Uint16>(std::clamp(requestedSamples, 32, 8192));
    wanted.callback = fillBuffer;
    SDL_AudioSpec obtained{};
    // Rate, format and channels stay as asked (SDL converts); only the buffer may change.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) return fail(SDL_GetError());
    bufferSamples = obtained.samples;
    // The device opens paused: nothing renders until it is unpaused.
    sound::resetOutput();
    sound::setLatencySamples(bufferSamples / 2 + CommandWindowSamples);
    sound::attachDevice(closeAudioDevice);
    SDL_PauseAudioDevice(device, 0);
    return 0;
}

void closeAudioDevice() {
    if (device == 0) return;
    // Returns once the callback has finished; nothing renders afterwards.
    SDL_CloseAudioDevice(device);
    device = 0;
    bufferSamples = 0;
    sound::detachDevice();
    sound::setLatencySamples(0);
    if (startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio = false;
}

bool audioDeviceOpen() {
    return device != 0;
}

const char* audioDeviceError() {
    return lastError.c_str();
}

uint64_t deviceSamplesConsumed() {
    return sound::renderedSamples();
}

int audioBufferSamples() {
    return bufferSamples;
}

double outputLatencyMs() {
    if (device == 0) return 0;
    return (sound::latencySamples() + 1.5 * bufferSamples) * 1000.0 / MixRate;
}

} // namespace kit::sdl
