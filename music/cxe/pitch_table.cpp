#include "music/cxe/pitch_table.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace music {

PitchTableType buildPitchTable() {
    // One semitone down: 0.943875 as a 32-bit float (0x3F71A1CB).
    const float semitoneDown = std::bit_cast<float>(uint32_t(0x3F71A1CB));
    PitchTableType table{};
    float rate = 31183.0f;
    for (int note = 30; note >= 0; --note) {
        table[size_t(note)] = int(std::nearbyint(rate)); // halves to even
        rate = rate * semitoneDown;                      // rounded to float after every step
    }
    return table;
}

} // namespace music
