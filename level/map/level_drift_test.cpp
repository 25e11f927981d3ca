/*
 * Checks the wrap, reset and direction rules of both drifts by stepping settings and comparing
 * positions. Positions and speeds are in sixteenths of a pixel, the unit of the period constants.
 */
#include "level/map/level_drift.h"

#include <gtest/gtest.h>

namespace level {
namespace {

// With zeroed settings stepSecondLayerDrift would return at once, so the mode is set here, with a
// repeat of one sector each way.
LevelSettings foreground() {
    LevelSettings s{};
    s[SecondLayerMode] = ForegroundLayerMode;
    s[WrapSectorsX] = 1;
    s[WrapSectorsY] = 1;
    return s;
}

TEST(LevelDrift, SecondLayerDriftsAndWrapsByItsRepeatSize) {
    LevelSettings s = foreground();
    s[DriftLeft] = 1;
    s[DriftSpeedX] = 10;
    s[DriftPosX] = 5;
    stepSecondLayerDrift(s);
    EXPECT_EQ(s[DriftPosX], 4608 - 5);
    stepSecondLayerDrift(s);
    EXPECT_EQ(s[DriftPosX], 4608 - 15);

    s = foreground();
    s[WrapSectorsY] = 2;
    s[DriftSpeedY] = 255;
    s[DriftPosY] = 2 * 2560 - 5;
    stepSecondLayerDrift(s);
    // 5115 + 255 is 5370, which is 250 past the period of 5120; the step back then gives -5, which
    // wraps to 5115.
    EXPECT_EQ(s[DriftPosY], 250);
    s[DriftUp] = 1;
    stepSecondLayerDrift(s);
    EXPECT_EQ(s[DriftPosY], 2 * 2560 - 5);
}

TEST(LevelDrift, SecondLayerRulesOnlyInForeground) {
    LevelSettings s = foreground();
    s[WrapSectorsX] = 0;
    s[WrapSectorsY] = 0;
    s[SecondLayerDepth] = 300;
    s[DriftPosX] = 77; // speed 0: back to 0
    s[DriftSpeedY] = 3;
    s[DriftPosY] = 2558;
    stepSecondLayerDrift(s);
    EXPECT_EQ(s[WrapSectorsX], 1);
    EXPECT_EQ(s[WrapSectorsY], 1);
    EXPECT_EQ(s[SecondLayerDepth], 300 & 255);
    EXPECT_EQ(s[DriftPosX], 0);
    // 2558 + 3 is 2561, one past the period of 2560 that the corrected sector count gives.
    EXPECT_EQ(s[DriftPosY], 1);

    for (const int mode : {0, 1, 2}) {
        LevelSettings other{};
        other[SecondLayerMode] = int16_t(mode);
        other[DriftSpeedX] = 10;
        other[DriftPosX] = 5;
        // The whole settings are compared, so the corrections of the sector counts, still 0 here,
        // must not run in these modes either.
        const LevelSettings before = other;
        stepSecondLayerDrift(other);
        EXPECT_EQ(other, before) << mode;
    }
}

TEST(LevelDrift, BackgroundAutoScrollComesBackAfterAScreenWidth) {
    for (const int left : {0, 1}) {
        LevelSettings s{};
        s[BgScrollSpeed] = 16; // one pixel a pass
        s[BgScrollLeft] = int16_t(left);
        s[BgScrollPos] = 80;
        stepBackgroundDrift(s);
        EXPECT_EQ(s[BgScrollPos], left ? 64 : 96);
        // A full round takes 5120 / 16 = 320 passes, so passes 2 to 319 must miss the start and
        // the 320th must land on it.
        for (int pass = 2; pass < 320; ++pass) {
            stepBackgroundDrift(s);
            ASSERT_NE(s[BgScrollPos], 80) << pass;
        }
        stepBackgroundDrift(s);
        EXPECT_EQ(s[BgScrollPos], 80) << "left " << left;
    }
    // A speed of 0 resets the position on the next pass, in every scroll mode.
    LevelSettings s{};
    s[BgScrollMode] = 2;
    s[BgScrollPos] = 1234;
    stepBackgroundDrift(s);
    EXPECT_EQ(s[BgScrollPos], 0);
}

} // namespace
} // namespace level
