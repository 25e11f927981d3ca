/*
 * Drives the counters pass by pass on a zeroed word block, as the dialog would, and checks the
 * words afterwards. The read-out functions are tested apart from the counting with plain numbers.
 */
#include "music/record/tempo_counters.h"

#include <gtest/gtest.h>

namespace music {
namespace {

int word(const DialogWords& words, TempoWord index) {
    return words[size_t(index)];
}

TEST(TempoCounters, FourBeatsASecondApart) {
    DialogWords words{};
    // The bound is inclusive: passes 0 to 210 are 211 calls, with beats at 0, 70, 140 and 210.
    for (int pass = 0; pass <= 3 * PassesPerSecond; ++pass)
        countTempoPass(words, pass % PassesPerSecond == 0);
    EXPECT_EQ(word(words, ElapsedWord), 211);
    EXPECT_EQ(word(words, BeatCountWord), 4);
    EXPECT_EQ(word(words, PrevBeatWord), 70);
    EXPECT_EQ(averageTempo(4, 211), 80);
    EXPECT_EQ(tempoElapsedText(211), "00:03:01");
}

TEST(TempoCounters, IdleUntilTheFirstBeatAndAfterReset) {
    DialogWords words{};
    for (int pass = 0; pass < 50; ++pass) countTempoPass(words, false);
    EXPECT_EQ(word(words, ElapsedWord), 0);
    countTempoPass(words, true);
    for (int pass = 0; pass < 30; ++pass) countTempoPass(words, false);
    countTempoPass(words, true);
    // The first beat sets 1, thirty silent passes make 31 and the second beat's own pass makes 32.
    // The interval leaves out the first beat's pass, hence 31.
    EXPECT_EQ(word(words, ElapsedWord), 32);
    EXPECT_EQ(word(words, PrevBeatWord), 31);
    resetTempo(words);
    // The reset alone leaves the old beat count and interval in place; this one idle pass clears
    // them.
    countTempoPass(words, false);
    EXPECT_EQ(word(words, BeatCountWord), 0);
    EXPECT_EQ(word(words, PrevBeatWord), 0);
    // The next first beat starts a fresh count with no interval.
    for (int pass = 0; pass < 10; ++pass) countTempoPass(words, false);
    countTempoPass(words, true);
    EXPECT_EQ(word(words, ElapsedWord), 1);
    EXPECT_EQ(word(words, PrevBeatWord), 0);
    EXPECT_EQ(word(words, BeatCountWord), 1);
}

TEST(TempoCounters, CountersStopAtTheLimit) {
    DialogWords words{};
    countTempoPass(words, true);
    // More passes than the limit of 32766, so both running counters must saturate.
    for (int pass = 0; pass < 40000; ++pass) countTempoPass(words, false);
    EXPECT_EQ(word(words, ElapsedWord), TempoCounterLimit);
    EXPECT_EQ(word(words, SinceBeatWord), TempoCounterLimit);
    countTempoPass(words, true);
    EXPECT_EQ(word(words, PrevBeatWord), TempoCounterLimit);
}

TEST(TempoCounters, ReadOuts) {
    // The last row is the longest time the pad can show: 32766 passes are 7 minutes (29400), 48
    // seconds (3360) and 6 passes.
    struct Case {
        int elapsed;
        const char* text;
    } const cases[] = {{1, "00:00:01"},    {69, "00:00:69"},   {70, "00:01:00"},
                       {4199, "00:59:69"}, {4200, "01:00:00"}, {TempoCounterLimit, "07:48:06"}};
    for (const Case& c : cases) EXPECT_EQ(tempoElapsedText(c.elapsed), c.text) << c.elapsed;
    EXPECT_EQ(averageTempo(1, 70), 60);
    EXPECT_EQ(averageTempo(2, 3360), 2); // 2.5 rounds to even
    EXPECT_EQ(averageTempo(2, 1680), 5); // exactly 5
    EXPECT_EQ(averageTempo(3, 3600), 4); // 3.5 rounds to even
    EXPECT_EQ(averageTempo(3, 0), 0);
}

} // namespace
} // namespace music
