/*
 * Runs the animation counters through whole periods and checks where they peak, wrap and return to
 * zero. The single moves are also checked at the ends and the turning point of the digit strings.
 */
#include "level/controls/animation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace level {
namespace {

TEST(Animation, BounceOffsetsSwingOutAndReturnOverAWholePeriod) {
    AnimationCounters counters;
    int farthestA = 0;
    int farthestB = 0;
    // 126 * 166 passes are a whole number of both periods, so both offsets must end at 0 together.
    for (int pass = 1; pass <= BouncePeriodA * BouncePeriodB; ++pass) {
        stepAnimation(counters);
        farthestA = std::max(farthestA, counters.bounceOffsetA);
        farthestB = std::max(farthestB, counters.bounceOffsetB);
        // After 63 passes the phases 0 to 62 have been added and none subtracted, so this is the
        // peak.
        if (pass == BouncePeriodA / 2) {
            EXPECT_EQ(counters.bounceOffsetA, 56);
        }
        if (pass == BouncePeriodA) {
            EXPECT_EQ(counters.bounceOffsetA, 0);
        }
        if (pass == BouncePeriodB / 2) {
            EXPECT_EQ(counters.bounceOffsetB, 118);
        }
        if (pass == BouncePeriodB) {
            EXPECT_EQ(counters.bounceOffsetB, 0);
        }
        ASSERT_GE(counters.bounceOffsetA, 0) << pass;
        ASSERT_GE(counters.bounceOffsetB, 0) << pass;
    }
    EXPECT_EQ(farthestA, 56); // the sum of the digits of the first string
    EXPECT_EQ(farthestB, 118);
    EXPECT_EQ(counters.bounceOffsetA, 0);
    EXPECT_EQ(counters.bounceOffsetB, 0);
}

TEST(Animation, BounceStepsWalkTheStringForwardThenBack) {
    EXPECT_EQ(bounceStep(BounceStepsA, 0), 2);
    EXPECT_EQ(bounceStep(BounceStepsA, 7), 1);  // digit 8
    EXPECT_EQ(bounceStep(BounceStepsA, 62), 0); // digit 63
    EXPECT_EQ(bounceStep(BounceStepsA, 63), 0); // digit 63 again, subtracted
    // Index 2 * 63 - 1 - 125 = 0: the last phase takes back the first digit.
    EXPECT_EQ(bounceStep(BounceStepsA, 125), -2);
    EXPECT_EQ(bounceStep(BounceStepsB, 0), 4);
    EXPECT_EQ(bounceStep(BounceStepsB, 4), 3);
    EXPECT_EQ(bounceStep(BounceStepsB, 165), -4);
}

TEST(Animation, CountersWrapAtTheirPeriods) {
    AnimationCounters counters;
    // 360 passes are whole turns of the 360 and 60 counters, but leave 40 on the 64 one.
    for (int pass = 0; pass < 360; ++pass) stepAnimation(counters);
    EXPECT_EQ(counters.angleTick, 0);
    EXPECT_EQ(counters.animTick, 360 % 64);
    EXPECT_EQ(counters.cycle60Up, 0);
    EXPECT_EQ(counters.cycle60Down, 0);
    stepAnimation(counters);
    EXPECT_EQ(counters.cycle60Up, 1);
    EXPECT_EQ(counters.cycle60Down, 59);
    EXPECT_EQ(counters.angleTick, 1);
}

} // namespace
} // namespace level
