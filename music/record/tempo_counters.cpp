/*
 * Keeps the tap pad's counters in words of the dialog state block and turns them into a clock text
 * and a tempo. Each pass ages the running counters first and books a beat afterwards, so the order
 * of the steps decides the intervals. ElapsedWord at 0 is the idle mark that counting and reset
 * share.
 */
#include "music/record/tempo_counters.h"

#include <algorithm>
#include <cmath>

namespace music {

namespace {

int16_t& word(DialogWords& words, TempoWord index) {
    return words[size_t(index)];
}

// The sum is made in int and cut to 32766 before the cast, so a long count stands still instead of
// wrapping negative.
void countUp(int16_t& counter) {
    counter = int16_t(std::min(counter + 1, TempoCounterLimit));
}

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

void countTempoPass(DialogWords& words, bool beat) {
    if (word(words, ElapsedWord) != 0) {
        countUp(word(words, ElapsedWord));
        countUp(word(words, SinceBeatWord));
    } else {
        word(words, PrevBeatWord) = 0;
        word(words, BeatCountWord) = 0;
    }
    if (!beat) return;
    if (word(words, ElapsedWord) == 0) {
        word(words, ElapsedWord) = 1;
        // A fresh count has no previous beat, also after RESET left the old interval behind.
        word(words, SinceBeatWord) = 0;
    }
    // The copy comes before the zeroing. SinceBeatWord already includes this pass, so beats 70
    // passes apart store 70.
    word(words, PrevBeatWord) = word(words, SinceBeatWord);
    word(words, SinceBeatWord) = 0;
    countUp(word(words, BeatCountWord));
}

// Sets only the idle mark; the next countTempoPass zeroes the beat count and the previous
// interval.
void resetTempo(DialogWords& words) {
    word(words, ElapsedWord) = 0;
}

std::string tempoElapsedText(int elapsed) {
    const int perMinute = 60 * PassesPerSecond;
    return twoDigits(elapsed / perMinute) + ":" + twoDigits(elapsed / PassesPerSecond % 60) + ":" +
           twoDigits(elapsed % PassesPerSecond);
}

int averageTempo(int beats, int elapsed) {
    if (elapsed <= 0) return 0;
    // 4 beats in 211 passes: 4 x 60 x 70 / 211 = 79.6, which gives 80.
    return int(std::nearbyint(double(beats) * 60 * PassesPerSecond / elapsed));
}

} // namespace music
