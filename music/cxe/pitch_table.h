// The playback rate of each note, built the same way by both programs.
#pragma once

#include <array>

namespace music {

constexpr int PitchTableEntries = 31;
// Playback rates of notes 0..30 in Hz (entry 0 = 5513, 12 = 11025, 24 = 22050, 30 = 31183).
using PitchTableType = std::array<int, PitchTableEntries>;
PitchTableType buildPitchTable();

} // namespace music
