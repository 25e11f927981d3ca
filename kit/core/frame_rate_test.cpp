/*
 * Drives the counter with made-up times, so no result depends on a real clock.
 */
#include "kit/core/frame_rate.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(FrameRate, ShowsThePassesOfEachSecond) {
    FrameRate rate;
    rate.nextUpdate = 100.51;
    double now = 100.0;
    for (int pass = 0; pass < 36; ++pass) stepFrameRate(rate, now += 1.0 / 70);
    EXPECT_EQ(rate.shown, 36); // the 36th pass is the first after 100.51
    EXPECT_EQ(rate.passesThisSecond, 0);
    EXPECT_DOUBLE_EQ(rate.nextUpdate, now + 1);
    // 19 steps of 0.051 s make 0.969 s; the 20th reaches 1.02 s and publishes.
    for (int pass = 0; pass < 19; ++pass) stepFrameRate(rate, now += 0.051);
    EXPECT_EQ(rate.shown, 36) << "not yet a second";
    stepFrameRate(rate, now += 0.051);
    EXPECT_EQ(rate.shown, 20);
}

TEST(FrameRate, AClockThatJumpsRestartsTheCount) {
    FrameRate rate;
    rate.nextUpdate = 86399.5;
    stepFrameRate(rate, 3.0); // past midnight: more than 2 s apart
    EXPECT_EQ(rate.nextUpdate, 0);
    // The pass at 3.0 was counted but not shown, so this one shows 2.
    stepFrameRate(rate, 3.1);
    EXPECT_EQ(rate.shown, 2);
    EXPECT_DOUBLE_EQ(rate.nextUpdate, 4.1);
}

TEST(FrameRate, CountStopsAtItsCap) {
    FrameRate rate;
    // 9.0 is before this time and within 2 s of it, so nothing clears the count.
    rate.nextUpdate = 10.0;
    for (int pass = 0; pass < FrameRateCap + 5; ++pass) stepFrameRate(rate, 9.0);
    EXPECT_EQ(rate.passesThisSecond, FrameRateCap);
}

} // namespace
} // namespace kit
