/*
 * Checks glowBallPositions against tables built by fillAngleTables, at angles where either offset
 * is zero and at one where both are negative.
 */
#include "level/shell/title_screen.h"

#include <gtest/gtest.h>

#include <memory>

#include "level/shell/angle_tables.h"

namespace level {
namespace {

TEST(TitleScreen, GlowBallsOrbitOnTheAngleTables) {
    auto data = std::make_unique<LevelData>();
    fillAngleTables(data->cosTable, data->sinTable);
    // The outer pair is 145 + 160 and 145 - 160, the inner pair 145 + 80 and 145 - 80; a corner
    // may lie left of the screen.
    const GlowBallPositions at0 = glowBallPositions(*data, 0); // l = 160, o = 0
    EXPECT_EQ((std::array<int, 4>{at0.x[0], at0.x[1], at0.x[2], at0.x[3]}),
              (std::array<int, 4>{305, -15, 225, 65}));
    EXPECT_EQ((std::array<int, 4>{at0.y[0], at0.y[1], at0.y[2], at0.y[3]}),
              (std::array<int, 4>{85, 85, 85, 85}));
    // 90 degrees: l = 0, o = 40; 200 degrees: cos -962, sin -350, so l = -150 and
    // o = -13 (divisions truncate toward zero), halves -75 and -6.
    const GlowBallPositions at90 = glowBallPositions(*data, 90);
    EXPECT_EQ(at90.x[0], 145);
    EXPECT_EQ(at90.y[0], 125);
    EXPECT_EQ(at90.y[1], 45);
    const GlowBallPositions at200 = glowBallPositions(*data, 200);
    EXPECT_EQ((std::array<int, 4>{at200.x[0], at200.x[1], at200.x[2], at200.x[3]}),
              (std::array<int, 4>{-5, 295, 70, 220}));
    // -13 / 2 gives -6, hence 85 - 6 = 79 and 85 + 6 = 91; rounding down would give 78 and 92.
    EXPECT_EQ((std::array<int, 4>{at200.y[0], at200.y[1], at200.y[2], at200.y[3]}),
              (std::array<int, 4>{72, 98, 79, 91}));
}

} // namespace
} // namespace level
