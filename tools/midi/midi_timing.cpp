/*
 * Converts between passes and MIDI's pulses and tempos, with a bar taken as four quarters.
 * tempoChanges starts from the rounded quarterTempo and adds up the bars in integers, so the sums
 * bring in no error of their own. measurePasses goes the other way, from a tempo and a time
 * signature back to passes.
 */
#include "tools/midi/midi_timing.h"

#include <cmath>
#include <cstdlib>

namespace midi {

namespace {

constexpr int64_t MicrosecondsPerSecond = 1000000;
constexpr int QuartersPerBar = 4;

} // namespace

PassTiming passTiming(int tickSignature) {
    // For 6 passes a bar: 6 is no multiple of 4 but 12 is, so a pass has 2 pulses and a quarter 3.
    int pulsesPerPass = 1;
    while ((tickSignature * pulsesPerPass) % QuartersPerBar != 0) pulsesPerPass *= 2;
    return {tickSignature * pulsesPerPass / QuartersPerBar, pulsesPerPass};
}

int quarterTempo(int tickSignature) {
    const int64_t perQuarterTimesBar = tickSignature * MicrosecondsPerSecond; // / (4 * 70)
    const int64_t divisor = QuartersPerBar * PassesPerSecond;
    return int((perQuarterTimesBar + divisor / 2) / divisor);
}

std::vector<TempoChange> tempoChanges(int tickSignature, uint32_t endTime) {
    // Times in units of 1/70 µs keep every exact bar start a whole number.
    const int64_t exactBar = tickSignature * MicrosecondsPerSecond;
    const int64_t perQuarter = QuartersPerBar * PassesPerSecond;
    const int base = quarterTempo(tickSignature);
    std::vector<TempoChange> changes;
    int64_t start = 0;
    int current = 0;
    for (int64_t bar = 0; bar * tickSignature < int64_t(endTime); ++bar) {
        const int64_t exactEnd = (bar + 1) * exactBar;
        int tempo = base;
        // start carries the drift of all bars before, so the corrected tempo makes good the whole
        // of it in one bar.
        if (std::llabs(start + base * perQuarter - exactEnd) >
            MaxDriftMicroseconds * PassesPerSecond)
            tempo = int(std::llround(double(exactEnd - start) / double(perQuarter)));
        if (tempo != current) changes.push_back({uint32_t(bar * tickSignature), tempo});
        current = tempo;
        start += tempo * perQuarter;
    }
    // An endTime of 0 has no bars but still gets a tempo.
    if (changes.empty()) changes.push_back({0, base});
    return changes;
}

long measurePasses(int microsecondsPerQuarter, int numerator, int denominatorPower) {
    const double quarters = numerator * QuartersPerBar / std::ldexp(1.0, denominatorPower);
    return std::lround(quarters * microsecondsPerQuarter * PassesPerSecond /
                       double(MicrosecondsPerSecond));
}

} // namespace midi
