/*
 * Counts the tap pad one pass at a time and turns the counts into read-outs. A nonzero elapsed
 * means that counting runs: the first beat sets it, resetTempo clears it, and the next pass then
 * wipes the beat count and the interval.
 */
#include "music/record/tempo_counters.h"

#include <algorithm>
#include <cmath>

namespace music {

namespace {

// Stops at the limit, so a long count never wraps to a negative int16_t.
void countUp(int16_t& counter) {
    counter = int16_t(std::min(counter + 1, TempoCounterLimit));
}

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

void countTempoPass(TempoTapFields& pad, bool beat) {
    if (pad.elapsed != 0) {
        countUp(pad.elapsed);
        countUp(pad.sinceBeat);
    } else {
        pad.prevBeat = 0;
        pad.beatCount = 0;
    }
    if (!beat) return;
    if (pad.elapsed == 0) {
        pad.elapsed = 1;
        // A fresh count has no previous beat, also after RESET left the old interval behind.
        pad.sinceBeat = 0;
    }
    pad.prevBeat = pad.sinceBeat;
    pad.sinceBeat = 0;
    countUp(pad.beatCount);
}

void resetTempo(TempoTapFields& pad) {
    pad.elapsed = 0;
}

std::string tempoElapsedText(int elapsed) {
    const int perMinute = 60 * PassesPerSecond;
    return twoDigits(elapsed / perMinute) + ":" + twoDigits(elapsed / PassesPerSecond % 60) + ":" +
           twoDigits(elapsed % PassesPerSecond);
}

int averageTempo(int beats, int elapsed) {
    if (elapsed <= 0) return 0;
    // Four beats in 211 passes give 4 x 4200 / 211 = 79.6, so 80.
    return int(std::nearbyint(double(beats) * 60 * PassesPerSecond / elapsed));
}

} // namespace music
