// The counters and read-outs of the tempo tap pad. Every count is in passes, 70 a second.
#pragma once

#include <string>

#include "music/state/dialog_block.h"

namespace music {

constexpr int TempoCounterLimit = 32766;
constexpr int PassesPerSecond = 70;

// One pass of counting, then the beat of this pass when there is one. The pass of the first
// beat counts as 1, so four beats a second apart end at 1 + 3 x 70 = 211.
void countTempoPass(TempoTapFields& pad, bool beat);
// Back to idle: no counting; the read-outs go blank.
void resetTempo(TempoTapFields& pad);

// "MM:SS:FF": minutes, seconds and the passes of the second.
std::string tempoElapsedText(int elapsed);
// Beats per minute over the elapsed passes, rounded to the nearest, halves to even.
int averageTempo(int beats, int elapsed);

} // namespace music
