#include "kit/sdl/pass_clock.h"

#include <gtest/gtest.h>

namespace kit::sdl {
namespace {

TEST(PassClock, SleepsUntilTheDeadlineAndNotBefore) {
    const int64_t deadline = monotonicNow() + 2'000'000;
    sleepUntil(deadline);
    EXPECT_GE(monotonicNow(), deadline);
}

TEST(PassClock, PastDeadlineReturnsAtOnce) {
    const int64_t start = monotonicNow();
    sleepUntil(start - 1'000'000'000);
    // A generous bound: this checks that no sleep happened, not how fast the machine is.
    EXPECT_LT(monotonicNow() - start, 500'000'000);
}

} // namespace
} // namespace kit::sdl
