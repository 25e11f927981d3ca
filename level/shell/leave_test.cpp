#include "level/shell/leave.h"

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(GoodbyeSpiral, CharactersLieOnTheRadiusOfTheirPlace) {
    // Angle 0: every character on row 12, column 16 + (24 - d) + 30.
    EXPECT_EQ(spiralCell(1, 0).row, 12);
    EXPECT_EQ(spiralCell(1, 0).column, 69);
    EXPECT_EQ(spiralCell(24, 0).column, 46);
    EXPECT_EQ(spiralCell(42, 0).column, 28);
    // Angle 120 (cos -0.5, sin 0.866), c div 64 = 1: d = 23 gives radius 1, so
    // k = -0.5 + 29 = 28.5, a half that goes to the even 28; r = 0.39 -> 0.
    EXPECT_EQ(spiralCell(23, 120).column, 16 + 28);
    EXPECT_EQ(spiralCell(23, 120).row, 12);
    // d = 21, radius 3: k = -1.5 + 29 = 27.5 -> 28; r = 2.6 / 2.2 = 1.18 -> 1.
    EXPECT_EQ(spiralCell(21, 120).column, 16 + 28);
    EXPECT_EQ(spiralCell(21, 120).row, 13);
    // Angle 1344 (264 degrees): radius 10 gives k = -1.05 + 30 - 21 -> 8, r = -4.52 -> -5.
    EXPECT_EQ(spiralCell(14, 1344).column, 16 + 8);
    EXPECT_EQ(spiralCell(14, 1344).row, 7);
}

} // namespace
} // namespace level
