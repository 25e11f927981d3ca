/*
 * Checks the filled tables against entries worked out by hand, then the signs over all four
 * quadrants.
 */
#include "level/shell/angle_tables.h"

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(AngleTables, ExactEntriesAndTheSignOfEachQuadrant) {
    AngleTable cosTable{};
    AngleTable sinTable{};
    fillAngleTables(cosTable, sinTable);
    struct Case {
        int degrees, cosine, sine;
    };
    // cos 30 = 886.81, sin 60 = 886.81; the halves (cos 60, sin 30) are exactly 512.
    const Case cases[] = {{0, 1024, 0},   {30, 887, 512},   {60, 512, 887},
                          {90, 0, 1024},  {180, -1024, 0},  {270, 0, -1024},
                          {45, 724, 724}, {120, -512, 887}, {359, 1024, -18}};
    for (const Case& c : cases) {
        EXPECT_EQ(cosTable[c.degrees], c.cosine) << c.degrees;
        EXPECT_EQ(sinTable[c.degrees], c.sine) << c.degrees;
    }
    // Degree 0 is left out because the sine is 0 there, and the strict comparisons would fail on
    // the axes. Inside a quadrant the smallest value is 1024 x sin 1 = 17.87, stored as 18, so
    // none rounds to 0.
    for (int d = 1; d < 90; ++d) {
        EXPECT_GT(cosTable[d], 0) << d;
        EXPECT_GT(sinTable[d], 0) << d;
        EXPECT_LT(cosTable[90 + d], 0) << 90 + d;
        EXPECT_GT(sinTable[90 + d], 0) << 90 + d;
        EXPECT_LT(cosTable[180 + d], 0) << 180 + d;
        EXPECT_LT(sinTable[180 + d], 0) << 180 + d;
        EXPECT_GT(cosTable[270 + d], 0) << 270 + d;
        EXPECT_LT(sinTable[270 + d], 0) << 270 + d;
        // The cosine of an angle is the sine of its complement, so the rounded entries must match
        // exactly.
        EXPECT_EQ(cosTable[d], sinTable[90 - d]) << d;
    }
}

} // namespace
} // namespace level
