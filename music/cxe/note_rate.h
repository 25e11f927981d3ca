// Playback rate of a note index as the sequencer and the CXE interpreters use it.
#pragma once

#include "music/cxe/pitch_table.h"

namespace music {

// Notes are taken modulo 32, the range a compiled note operand can hold. Index 31 has no
// table entry; it plays at the rate of note 30, the nearest note there is.
inline int noteRate(const PitchTableType& pitchTable, int note) {
    const int index = note % 32;
    return pitchTable[size_t(index < 31 ? index : 30)];
}

} // namespace music
