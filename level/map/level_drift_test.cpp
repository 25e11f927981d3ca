/*
 * Checks both drifts by setting positions close to a wrap and stepping them by hand. The
 * second-layer tests start from a front layer with a repeat of one sector each way, then change
 * only the fields they need. The background test runs a whole period in both directions.
 */
#include "level/map/level_drift.h"

#include <gtest/gtest.h>

namespace level {
namespace {

LevelSettings foreground() {
    LevelSettings s{};
    s.secondLayer.mode = FrontSecondLayer;
    s.secondLayer.wrapSectorsX = 1;
    s.secondLayer.wrapSectorsY = 1;
    return s;
}

TEST(LevelDrift, SecondLayerDriftsAndWrapsByItsRepeatSize) {
    LevelSettings s = foreground();
    s.secondLayer.driftLeft = 1;
    s.secondLayer.driftSpeedX = 10;
    s.secondLayer.driftX = 5;
    stepSecondLayerDrift(s);
    // 5 - 10 = -5 falls below 0, so one period of 4608 is added.
    EXPECT_EQ(s.secondLayer.driftX, 4608 - 5);
    stepSecondLayerDrift(s);
    EXPECT_EQ(s.secondLayer.driftX, 4608 - 15);

    s = foreground();
    s.secondLayer.wrapSectorsY = 2;
    s.secondLayer.driftSpeedY = 255;
    s.secondLayer.driftY = 2 * 2560 - 5;
    stepSecondLayerDrift(s);
    // Two sectors make the period 5120: 5115 + 255 = 5370 leaves 250, and the step up then returns
    // to 5115.
    EXPECT_EQ(s.secondLayer.driftY, 250);
    s.secondLayer.driftUp = 1;
    stepSecondLayerDrift(s);
    EXPECT_EQ(s.secondLayer.driftY, 2 * 2560 - 5);
}

TEST(LevelDrift, SecondLayerRulesOnlyInForeground) {
    LevelSettings s = foreground();
    s.secondLayer.wrapSectorsX = 0;
    s.secondLayer.wrapSectorsY = 0;
    s.secondLayer.depth = 300;
    s.secondLayer.driftX = 77; // speed 0: back to 0
    s.secondLayer.driftSpeedY = 3;
    s.secondLayer.driftY = 2558;
    stepSecondLayerDrift(s);
    EXPECT_EQ(s.secondLayer.wrapSectorsX, 1);
    EXPECT_EQ(s.secondLayer.wrapSectorsY, 1);
    EXPECT_EQ(s.secondLayer.depth, 300 & 255);
    EXPECT_EQ(s.secondLayer.driftX, 0);
    // 2558 + 3 = 2561 passes the one-sector period of 2560 by 1.
    EXPECT_EQ(s.secondLayer.driftY, 1);

    // Outside the front mode the whole settings must stay equal, including the zero repeat counts
    // that would otherwise become 1.
    for (const int mode : {0, 1, 2}) {
        LevelSettings other{};
        other.secondLayer.mode = int16_t(mode);
        other.secondLayer.driftSpeedX = 10;
        other.secondLayer.driftX = 5;
        const LevelSettings before = other;
        stepSecondLayerDrift(other);
        EXPECT_EQ(other, before) << mode;
    }
}

TEST(LevelDrift, BackgroundAutoScrollComesBackAfterAScreenWidth) {
    for (const int left : {0, 1}) {
        LevelSettings s{};
        s.backgroundScroll.speed = 16; // one pixel a pass
        s.backgroundScroll.left = int16_t(left);
        s.backgroundScroll.position = 80;
        stepBackgroundDrift(s);
        EXPECT_EQ(s.backgroundScroll.position, left ? 64 : 96);
        // At 16 a pass the period of 5120 takes 320 passes. One ran above, passes 2 to 319 must
        // not meet the start again, and the call after the loop is the 320th.
        for (int pass = 2; pass < 320; ++pass) {
            stepBackgroundDrift(s);
            ASSERT_NE(s.backgroundScroll.position, 80) << pass;
        }
        stepBackgroundDrift(s);
        EXPECT_EQ(s.backgroundScroll.position, 80) << "left " << left;
    }
    // A speed of 0 resets the position on the next pass, in every scroll mode.
    LevelSettings s{};
    s.backgroundScroll.mode = DepthScroll;
    s.backgroundScroll.position = 1234;
    stepBackgroundDrift(s);
    EXPECT_EQ(s.backgroundScroll.position, 0);
}

} // namespace
} // namespace level
