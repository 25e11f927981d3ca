/*
 * Sums voices into a 32-bit buffer by stepping each through its bytes at a 16.16 rate and looking
 * every byte up in a table for its volume. Commands change a voice between calls of mixVoices, so
 * a change meant for a certain output sample needs the caller to end its span there. Saturation is
 * left to the caller.
 */
#include "kit/sound/mixer.h"

#include <algorithm>

namespace kit::sound {

namespace {

// Multiplies before dividing, so rounding happens once: byte 192 at volume 32 gives 64 * 64 * 32 /
// 63 = 2080.
constexpr VolumeTable buildVolumeTable() {
    VolumeTable table{};
    for (int volume = 0; volume <= MaxVolume; ++volume)
        for (int sample = 0; sample < 256; ++sample)
            table[volume][sample] = static_cast<int16_t>((sample - 128) * 64 * volume / MaxVolume);
    return table;
}

constexpr VolumeTable Table = buildVolumeTable();

// Output samples the voice can produce before its position passes the end of the sample.
uint64_t samplesBeforeEnd(const Voice& voice, uint64_t end) {
    // At 0 Hz the voice holds its current byte without end; the division below would divide by
    // zero.
    if (voice.step == 0) return UINT64_MAX;
    // Rounds up, and needs position < end: 3 bytes at two per output sample yield 2 samples, bytes
    // 0 and 2.
    return (end - voice.position + voice.step - 1) / voice.step;
}

void mixVoice(Voice& voice, int32_t* mix, int frames) {
    const std::array<int16_t, 256>& gain = Table[voice.volume];
    const uint64_t end = static_cast<uint64_t>(voice.length) << 16;
    int done = 0;
    while (done < frames) {
        if (voice.position >= end) {
            if (!voice.loop) {
                voice.playing = false;
                return;
            }
            // Seamless loop: the overshoot carries into the next round.
            voice.position %= end;
        }
        // A run stops at the end of the sample, so the inner loop needs no bounds check.
        const int run = static_cast<int>(
            std::min<uint64_t>(static_cast<uint64_t>(frames - done), samplesBeforeEnd(voice, end)));
        const uint8_t* samples = voice.samples;
        uint64_t position = voice.position;
        const uint32_t step = voice.step;
        for (int i = 0; i < run; ++i) {
            mix[done + i] += gain[samples[position >> 16]];
            position += step;
        }
        voice.position = position;
        done += run;
    }
}

} // namespace

const VolumeTable& volumeTable() {
    return Table;
}

uint32_t frequencyStep(int frequency) {
    // 64 bits wide because the shift by 16 takes high frequencies past 32 bits.
    const int64_t hertz = std::clamp(frequency, 0, MaxFrequency);
    return static_cast<uint32_t>((hertz << 16) / MixRate);
}

void resetMixer(Mixer& mixer) {
    mixer.fill(Voice{});
}

void applyCommand(Mixer& mixer, const Command& command) {
    Voice& voice = mixer[command.voice];
    switch (command.kind) {
    case CommandKind::Play:
        // Replaces whatever the voice played; its volume stays as it was set.
        voice.samples = command.samples;
        voice.length = command.length;
        voice.position = 0;
        voice.step = frequencyStep(command.value);
        voice.loop = command.loop;
        // An empty sample never starts; looped, it would make mixVoice take a remainder by zero.
        voice.playing = command.length > 0;
        break;
    case CommandKind::Stop:
        voice.playing = false;
        break;
    case CommandKind::Volume:
        // The volume indexes the table, so it must stay within 0..63.
        voice.volume = std::clamp<int>(command.value, 0, MaxVolume);
        break;
    case CommandKind::Frequency:
        voice.step = frequencyStep(command.value);
        break;
    }
}

void mixVoices(Mixer& mixer, int32_t* mix, int frames) {
    for (Voice& voice : mixer)
        if (voice.playing) mixVoice(voice, mix, frames);
}

uint32_t playingMask(const Mixer& mixer) {
    uint32_t mask = 0;
    for (int v = 0; v < Voices; ++v)
        if (mixer[v].playing) mask |= 1u << v;
    return mask;
}

} // namespace kit::sound
