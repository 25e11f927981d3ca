#include "kit/sdl/pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kit::sdl {
namespace {

constexpr int64_t Second = 1'000'000'000;

// A device that takes `chunk` samples at a time, at 22050 Hz times (1 + drift) of our clock.
struct FakeDevice {
    double drift;
    int chunk;
    int64_t started;
    uint64_t taken(int64_t now) const {
        if (now < started) return 0;
        double samples = static_cast<double>(now - started) / Second * 22050.0 * (1 + drift);
        return (static_cast<uint64_t>(samples) / chunk + 1) * chunk; // one chunk taken at start
    }
};

// A pass loop on a fake clock: each pass works `work` ns, then sleeps until the deadline.
struct Loop {
    Pacer pacer;
    int64_t now = 0;
    uint64_t passes = 0;
    int64_t lead = 2000;   // samples the commands are stamped ahead of the start
    int64_t wanted = 1000; // lead the pacer is asked to keep between stamps and the device
    int64_t work = 2'000'000;

    // How far the queue's lead is from the wanted lead.
    int64_t error(const FakeDevice& device) const {
        return static_cast<int64_t>(passes) * 315 + lead - wanted -
               static_cast<int64_t>(device.taken(now));
    }
    // Runs one pass and returns the audio error the pacer saw when the pass's work was done.
    int64_t pass(const FakeDevice* device) {
        now += work;
        ++passes;
        AudioClock clock{};
        if (device)
            clock = {static_cast<int64_t>(passes) * 315 + lead - wanted, device->taken(now)};
        int64_t deadline = nextDeadline(pacer, now, device ? &clock : nullptr);
        int64_t seen = device ? error(*device) : 0;
        now = std::max(now, deadline);
        return seen;
    }
};

TEST(Pacing, WithoutAudioPassesAreExactlyOneSeventiethOfASecond) {
    Loop loop;
    startPacer(loop.pacer, 0, 256);
    for (int i = 0; i < 70; ++i) loop.pass(nullptr);
    EXPECT_EQ(loop.now, Second);
    for (int i = 0; i < 70 * 3600; ++i) loop.pass(nullptr);
    EXPECT_NEAR(static_cast<double>(loop.now), 3601.0 * Second, 1.0); // no drift in an hour
}

TEST(Pacing, LatePassesCatchUpButALongStallIsForgotten) {
    Loop loop;
    startPacer(loop.pacer, 0, 256);
    loop.pass(nullptr);
    loop.now += 100'000'000; // a 100 ms hiccup: the next passes run at once to catch up
    int64_t before = loop.now;
    loop.pass(nullptr);
    EXPECT_EQ(loop.now, before + loop.work);
    loop.now += 5 * Second; // a stall: do not run 350 passes back to back afterwards
    loop.pass(nullptr);
    int64_t resumed = loop.now;
    loop.pass(nullptr);
    EXPECT_EQ(loop.now, resumed + 14'285'714);
}

struct DriftCase {
    double drift;
    int chunk;
};

class PacingDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(PacingDrift, QueueNeitherGrowsNorRunsDryOverHours) {
    const DriftCase param = GetParam();
    Loop loop;
    startPacer(loop.pacer, 0, param.chunk);
    FakeDevice device{param.drift, param.chunk, 0};
    int64_t worst = 0;
    double lastHourSum = 0;
    int64_t lastHourStart = 0;
    const int passes = 70 * 3600 * 3;
    const int hour = 70 * 3600;
    for (int i = 0; i < passes; ++i) {
        if (i == passes - hour) lastHourStart = loop.now;
        int64_t error = loop.pass(&device);
        if (i > 70 * 300) worst = std::max(worst, std::abs(error)); // after five minutes
        if (i >= passes - hour) lastHourSum += static_cast<double>(error);
    }
    EXPECT_TRUE(loop.pacer.following);
    // Never near a phase step, and on average on the wanted lead (within one device step).
    EXPECT_LT(worst, loop.pacer.phaseStep);
    EXPECT_LT(std::abs(lastHourSum / hour), param.chunk);
    // Passes took up the device's rate: 315 of its samples each.
    double passLength = static_cast<double>(loop.now - lastHourStart) / hour;
    EXPECT_NEAR(passLength * (1 + param.drift), PassNanoseconds, PassNanoseconds * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Devices, PacingDrift,
                         ::testing::Values(DriftCase{0.0, 256}, DriftCase{3e-4, 256},
                                           DriftCase{-3e-4, 512}, DriftCase{2e-3, 2048},
                                           DriftCase{-2e-3, 1024}));

TEST(Pacing, BehindTheDeviceRunsPassesBackToBackUntilTheLeadIsBack) {
    Loop loop;
    startPacer(loop.pacer, 0, 256);
    FakeDevice device{0, 256, 0};
    loop.now += Second / 2; // the program was busy for half a second
    int quick = 0;
    while (loop.error(device) < -PhaseStepSamples) {
        int64_t before = loop.now;
        loop.pass(&device);
        ASSERT_EQ(loop.now, before + loop.work) << "slept while behind";
        ASSERT_LT(++quick, 100);
    }
    EXPECT_GT(quick, 20);
    for (int i = 0; i < 70 * 120; ++i) loop.pass(&device);
    EXPECT_LT(std::abs(loop.error(device)), 400);
}

TEST(Pacing, FarBehindTakesTheNewPhaseInsteadOfFastForwarding) {
    Loop loop;
    startPacer(loop.pacer, 0, 256);
    FakeDevice device{0, 256, 0};
    for (int i = 0; i < 70; ++i) loop.pass(&device);
    loop.now += 10 * Second; // a blocking shell
    loop.pass(&device);
    int64_t resumed = loop.now;
    loop.pass(&device);
    EXPECT_GT(loop.now - resumed, 14'000'000); // paced again, not catching up 700 passes
    EXPECT_LT(loop.pacer.anchor, -10 * 22050 + 2 * PhaseStepSamples);
}

TEST(Pacing, AheadOfTheDeviceLengthensPassesAtMostTwofold) {
    Loop loop;
    startPacer(loop.pacer, 0, 256);
    FakeDevice device{0, 256, 0};
    loop.lead += 22050; // stamps a second too far ahead (the device was starved)
    int64_t longest = 0;
    for (int i = 0; i < 70 * 4; ++i) {
        int64_t before = loop.now;
        loop.pass(&device);
        longest = std::max(longest, loop.now - before);
    }
    EXPECT_LE(longest, 2 * 14'285'715);
    EXPECT_GT(longest, 14'285'715);
    EXPECT_LE(loop.error(device), PhaseStepSamples);
}

// A device clock further off than the steering's limit (SDL's dummy driver runs at about
// 22.85 kHz) is measured and then ignored: 4200 passes still take 60 s. One within the limit
// keeps being followed.
TEST(Pacing, ADeviceClockFarOffItsRateIsNotFollowed) {
    for (const double drift : {0.0363, -0.0363, 0.012, -0.012}) {
        Loop loop;
        startPacer(loop.pacer, 0, 1024);
        FakeDevice device{drift, 1024, 0};
        for (int i = 0; i < 4200; ++i) loop.pass(&device);
        EXPECT_TRUE(loop.pacer.clockRejected) << drift;
        EXPECT_FALSE(loop.pacer.following) << drift;
        EXPECT_NEAR(loop.pacer.deviceRate, 22050 * (1 + drift), 22050 * 0.015) << drift;
        EXPECT_NEAR(static_cast<double>(loop.now), 60.0 * Second, 60.0 * Second * 1e-3) << drift;
    }
    Loop loop;
    startPacer(loop.pacer, 0, 1024);
    FakeDevice device{0.004, 1024, 0};
    for (int i = 0; i < 70 * 600; ++i) loop.pass(&device);
    EXPECT_FALSE(loop.pacer.clockRejected);
    EXPECT_TRUE(loop.pacer.following);
}

TEST(Pacing, StalledDeviceClockIsNotFollowed) {
    Loop loop;
    startPacer(loop.pacer, 0, 256);
    AudioClock frozen{0, 4096};
    int64_t start = loop.now;
    for (int i = 0; i < 70; ++i) {
        loop.now += loop.work;
        frozen.programSample += 315 * 100; // would force long passes if it were followed
        loop.now = std::max(loop.now, nextDeadline(loop.pacer, loop.now, &frozen));
    }
    EXPECT_FALSE(loop.pacer.following);
    EXPECT_LT(loop.now - start, 2 * Second);
}

} // namespace
} // namespace kit::sdl
