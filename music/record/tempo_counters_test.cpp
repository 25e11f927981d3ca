/*
 * Feeds countTempoPass one pass at a time from zeroed fields and compares the counters and
 * read-outs with fixed values. The cases cover steady beats, idling and reset, the stop at the
 * limit, and the formatting and rounding.
 */
#include "music/record/tempo_counters.h"

#include <gtest/gtest.h>

namespace music {
namespace {

TEST(TempoCounters, FourBeatsASecondApart) {
    TempoTapFields pad{};
    for (int pass = 0; pass <= 3 * PassesPerSecond; ++pass)
        countTempoPass(pad, pass % PassesPerSecond == 0);
    EXPECT_EQ(pad.elapsed, 211);
    EXPECT_EQ(pad.beatCount, 4);
    EXPECT_EQ(pad.prevBeat, 70);
    EXPECT_EQ(averageTempo(4, 211), 80);
    EXPECT_EQ(tempoElapsedText(211), "00:03:01");
}

TEST(TempoCounters, IdleUntilTheFirstBeatAndAfterReset) {
    TempoTapFields pad{};
    for (int pass = 0; pass < 50; ++pass) countTempoPass(pad, false);
    EXPECT_EQ(pad.elapsed, 0);
    countTempoPass(pad, true);
    for (int pass = 0; pass < 30; ++pass) countTempoPass(pad, false);
    countTempoPass(pad, true);
    // The first beat makes 1, thirty silent passes make 31 and the second beat's own pass 32. The
    // interval starts from 0 on the first beat, so it is one less.
    EXPECT_EQ(pad.elapsed, 32);
    EXPECT_EQ(pad.prevBeat, 31);
    resetTempo(pad);
    // resetTempo clears only elapsed; this idle pass is what zeroes the beat count and the
    // interval.
    countTempoPass(pad, false);
    EXPECT_EQ(pad.beatCount, 0);
    EXPECT_EQ(pad.prevBeat, 0);
    // The next first beat starts a fresh count with no interval.
    for (int pass = 0; pass < 10; ++pass) countTempoPass(pad, false);
    countTempoPass(pad, true);
    EXPECT_EQ(pad.elapsed, 1);
    EXPECT_EQ(pad.prevBeat, 0);
    EXPECT_EQ(pad.beatCount, 1);
}

TEST(TempoCounters, CountersStopAtTheLimit) {
    TempoTapFields pad{};
    countTempoPass(pad, true);
    // More passes than the limit of 32766, so both counters must have stopped.
    for (int pass = 0; pass < 40000; ++pass) countTempoPass(pad, false);
    EXPECT_EQ(pad.elapsed, TempoCounterLimit);
    EXPECT_EQ(pad.sinceBeat, TempoCounterLimit);
    countTempoPass(pad, true);
    EXPECT_EQ(pad.prevBeat, TempoCounterLimit);
}

TEST(TempoCounters, ReadOuts) {
    struct Case {
        int elapsed;
        const char* text;
    } const cases[] = {{1, "00:00:01"},    {69, "00:00:69"},   {70, "00:01:00"},
                       {4199, "00:59:69"}, {4200, "01:00:00"}, {TempoCounterLimit, "07:48:06"}};
    // The limit splits into 7 x 4200 passes for the minutes, 48 x 70 for the seconds and 6 left
    // over.
    for (const Case& c : cases) EXPECT_EQ(tempoElapsedText(c.elapsed), c.text) << c.elapsed;
    EXPECT_EQ(averageTempo(1, 70), 60);
    EXPECT_EQ(averageTempo(2, 3360), 2); // 2.5 rounds to even
    EXPECT_EQ(averageTempo(2, 1680), 5); // exactly 5
    EXPECT_EQ(averageTempo(3, 3600), 4); // 3.5 rounds to even
    EXPECT_EQ(averageTempo(3, 0), 0);
}

} // namespace
} // namespace music
