// Time between passes and MIDI pulses: a pass is 1/70 s, and a project measure (TickSignature
// passes) is one 4/4 bar.
#pragma once

#include <cstdint>
#include <vector>

namespace midi {

constexpr int PassesPerSecond = 70;

struct PassTiming {
    int pulsesPerQuarter = 0;
    int pulsesPerPass = 0; // 1, 2 or 4: the fewest that make a quarter a whole number of pulses
};
PassTiming passTiming(int tickSignature);

// The microseconds of a quarter note when a bar lasts tickSignature passes, rounded.
int quarterTempo(int tickSignature);

struct TempoChange {
    uint32_t time = 0; // in passes, at the start of a bar
    int microsecondsPerQuarter = 0;
};
// The tempo of every bar up to endTime, as the changes from one bar to the next: the rounded
// quarterTempo, except in the bar where the rounding has drifted by more than MaxDrift, which
// takes the tempo that ends it on its exact time. Every bar then starts within MaxDrift of
// bar × tickSignature / 70 s, however long the song. A millisecond (a fourteenth of a pass)
// keeps the changes rare: one in about 600 bars where the rounding is worst.
constexpr int MaxDriftMicroseconds = 1000;
std::vector<TempoChange> tempoChanges(int tickSignature, uint32_t endTime);

// The passes of a measure of `numerator` beats of 1 / 2^denominatorPower notes at the tempo
// (microseconds per quarter), rounded.
long measurePasses(int microsecondsPerQuarter, int numerator, int denominatorPower);

} // namespace midi
