#include "tools/midi/midi_timing.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace midi {
namespace {

TEST(PassTiming, AQuarterIsAWholeNumberOfPulsesAndAPassOfAFew) {
    const struct {
        int tickSignature, pulsesPerQuarter, pulsesPerPass;
    } cases[] = {{256, 64, 1}, {128, 32, 1}, {112, 28, 1}, {6, 3, 2}, {7, 7, 4}, {1, 1, 4}};
    for (const auto& c : cases) {
        const PassTiming timing = passTiming(c.tickSignature);
        EXPECT_EQ(timing.pulsesPerQuarter, c.pulsesPerQuarter) << c.tickSignature;
        EXPECT_EQ(timing.pulsesPerPass, c.pulsesPerPass) << c.tickSignature;
        // A bar of four quarters is a measure of tickSignature passes.
        EXPECT_EQ(4 * timing.pulsesPerQuarter, c.tickSignature * timing.pulsesPerPass);
    }
}

TEST(TempoChanges, ExactTemposNeedOneChange) {
    EXPECT_EQ(quarterTempo(112), 400000); // 28 passes a quarter
    const std::vector<TempoChange> changes = tempoChanges(112, 112 * 5000);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].time, 0u);
    EXPECT_EQ(changes[0].microsecondsPerQuarter, 400000);
}

// Every bar start, through the changes, lies within the drift bound of bar * TS / 70 s, also
// for tick signatures whose quarter is far from a whole number of microseconds.
TEST(TempoChanges, BarStartsStayOnTheirExactTimes) {
    for (const int tickSignature : {1, 3, 128, 256}) {
        const uint32_t bars = 200000 / uint32_t(tickSignature) + 100;
        const std::vector<TempoChange> changes = tempoChanges(tickSignature, bars * tickSignature);
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes[0].time, 0u);
        EXPECT_EQ(changes[0].microsecondsPerQuarter, quarterTempo(tickSignature));
        size_t next = 0;
        int tempo = 0;
        double start = 0; // microseconds
        double worst = 0;
        for (uint32_t bar = 0; bar < bars; ++bar) {
            while (next < changes.size() && changes[next].time == bar * uint32_t(tickSignature))
                tempo = changes[next++].microsecondsPerQuarter;
            start += 4.0 * tempo;
            const double exact = (bar + 1) * double(tickSignature) * 1e6 / 70;
            worst = std::max(worst, std::abs(start - exact));
        }
        EXPECT_EQ(next, changes.size()) << tickSignature;
        EXPECT_LE(worst, MaxDriftMicroseconds + 2) << tickSignature;
        // A correction and the change back, at most once in 400 bars.
        EXPECT_LE(changes.size(), bars / 200 + 1) << tickSignature;
    }
}

TEST(MeasurePasses, FollowTheTimeSignatureAndTempo) {
    EXPECT_EQ(measurePasses(457143, 4, 2), 128);
    EXPECT_EQ(measurePasses(500000, 4, 2), 140); // 4/4 at 120 a minute: 2 s
    EXPECT_EQ(measurePasses(500000, 3, 2), 105); // 3/4
    EXPECT_EQ(measurePasses(500000, 6, 3), 105); // 6/8: three quarters
    EXPECT_EQ(measurePasses(1000000, 4, 2), 280);
}

} // namespace
} // namespace midi
