/*
 * Keeps a table of shared, immutable sample buffers that loads replace whole. A load checks the
 * slot, reads into a fresh vector and swaps it in only on success, so a failed read leaves the old
 * sound. Slots are refused until allocateSlots has run and again after releaseSlots.
 */
#include "kit/sound/sound_slots.h"

#include "kit/kit.h"
#include "kit/sound/wav_file.h"

#include <algorithm>

namespace kit::sound {

namespace {

std::vector<SampleBuffer> slots; // index 0 unused

const SampleBuffer& emptyBuffer() {
    static const SampleBuffer empty = std::make_shared<const std::vector<uint8_t>>();
    return empty;
}

int finish(Status status) {
    setStatus(status);
    return static_cast<int>(status);
}

// Reads into a fresh buffer and swaps it in only when the read succeeded.
template <typename Reader> int loadSlot(int slot, Reader read) {
    if (!validSlot(slot)) return finish(Status::BadSoundSlot);
    std::vector<uint8_t> samples;
    if (const Status status = read(samples); status != Status::Ok) return finish(status);
    // Swaps the pointer, not the bytes, so whoever still holds the old buffer can go on reading
    // it.
    slots[slot] = std::make_shared<const std::vector<uint8_t>>(std::move(samples));
    return finish(Status::Ok);
}

} // namespace

void allocateSlots(int count) {
    // A count of 32 makes 33 entries, so slots 1..32 are valid; zero or less leaves none valid.
    slots.assign(static_cast<std::size_t>(std::max(count, 0)) + 1, emptyBuffer());
}

void releaseSlots() {
    slots.clear();
}

bool validSlot(int slot) {
    return slot >= 1 && static_cast<std::size_t>(slot) < slots.size();
}

// Unchecked index: call validSlot first.
SampleBuffer slotSamples(int slot) {
    return slots[slot];
}

} // namespace kit::sound

namespace kit {

int loadWav(int slot, std::string_view file) {
    return sound::loadSlot(
        slot, [&](std::vector<uint8_t>& samples) { return sound::readWav(file, samples); });
}

// Reads into a throwaway vector, so it needs no slot and changes only the status.
int checkWav(std::string_view file) {
    std::vector<uint8_t> samples;
    return sound::finish(sound::readWav(file, samples));
}

int loadRaw(int slot, std::string_view file, long offset, long length) {
    return sound::loadSlot(slot, [&](std::vector<uint8_t>& samples) {
        return sound::readRaw(file, offset, length, samples);
    });
}

} // namespace kit
