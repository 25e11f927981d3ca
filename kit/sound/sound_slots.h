// The kit's sound slots (kit/sound only). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kit::sound {

// A slot's bytes never change once loaded: a load puts a new buffer in the slot, and voices
// still playing the old one keep it alive (see voice_commands.cpp), so no playing voice ever
// reads memory that changes or goes away.
using SampleBuffer = std::shared_ptr<const std::vector<uint8_t>>;

// Slots 1..count, each empty (an empty slot plays nothing, i.e. silence).
void allocateSlots(int count);
void releaseSlots();
bool validSlot(int slot);
SampleBuffer slotSamples(int slot); // the slot's current buffer; slot must be valid

} // namespace kit::sound
