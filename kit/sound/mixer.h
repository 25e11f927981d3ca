// The 32-voice mixer: voices of 8-bit unsigned samples summed into 16-bit signed output.
// Runs on whichever thread renders (audio callback or the pass loop); touches no shared state.
#pragma once

#include "kit/kit.h"

#include <array>
#include <cstdint>

namespace kit::sound {

constexpr int MaxVolume = 63;
constexpr int MaxSoundBytes = 65535;
// Far above every rate the programs use; keeps the 16.16 step within 32 bits.
constexpr int MaxFrequency = 1'000'000;

// Contribution of one sample byte at one voice volume to the mix:
// (sample - 128) * 64 * volume / 63, truncated toward zero. A full-volume voice peaks at
// -8192..+8128, so four voices in phase reach full scale before the output saturates; volume 0
// is silent and every step in between is linear.
using VolumeTable = std::array<std::array<int16_t, 256>, MaxVolume + 1>;
const VolumeTable& volumeTable();

// 16.16 fixed-point source step per output sample: frequency / MixRate.
uint32_t frequencyStep(int frequency);

enum class CommandKind : uint8_t { Play, Stop, Volume, Frequency };

// One mixer change, applied by the renderer when its sample clock reaches `stamp`.
struct Command {
    uint64_t stamp = 0;    // output sample at which the change takes effect
    uint32_t sequence = 0; // issue order, published back once applied
    CommandKind kind = CommandKind::Stop;
    uint8_t voice = 0;                // 0..Voices-1
    bool loop = false;                // Play
    int32_t value = 0;                // Play/Frequency: Hz; Volume: 0..63
    const uint8_t* samples = nullptr; // Play: immutable sample bytes kept alive by the issuer
    uint32_t length = 0;              // Play: number of sample bytes
};

struct Voice {
    const uint8_t* samples = nullptr;
    uint32_t length = 0;
    uint64_t position = 0; // 16.16 fixed point into samples
    uint32_t step = 0;     // 16.16 fixed point per output sample
    int volume = MaxVolume;
    bool loop = false;
    bool playing = false;
};

using Mixer = std::array<Voice, Voices>;

void resetMixer(Mixer& mixer);
void applyCommand(Mixer& mixer, const Command& command);
// Adds `frames` output samples of every playing voice to `mix`; voices that run out stop.
void mixVoices(Mixer& mixer, int32_t* mix, int frames);
// Bit v set while voice v (0-based) is playing.
uint32_t playingMask(const Mixer& mixer);

inline int16_t saturate(int32_t value) {
    return static_cast<int16_t>(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
}

} // namespace kit::sound
