// The counters and read-outs of the tempo tap pad. Every count is in passes, 70 a second.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace music {

// Words of the dialog state block the pad keeps its counters in.
enum TempoWord {
    ElapsedWord = 4,  // passes since the first beat; 0 while no beat has been tapped
    PrevBeatWord = 5, // the interval of the last beat
    BeatCountWord = 6,
    TempoScanWord = 7, // the scan code seen last
    SinceBeatWord = 8, // passes since the last beat
};

constexpr int TempoCounterLimit = 32766;
constexpr int PassesPerSecond = 70;

using DialogWords = std::array<int16_t, 32>;

// One pass of counting, then the beat of this pass when there is one. The pass of the first
// beat counts as 1, so four beats a second apart end at 1 + 3 x 70 = 211.
void countTempoPass(DialogWords& words, bool beat);
// Back to idle: no counting; the read-outs go blank.
void resetTempo(DialogWords& words);

// "MM:SS:FF": minutes, seconds and the passes of the second.
std::string tempoElapsedText(int elapsed);
// Beats per minute over the elapsed passes, rounded to the nearest, halves to even.
int averageTempo(int beats, int elapsed);

} // namespace music
