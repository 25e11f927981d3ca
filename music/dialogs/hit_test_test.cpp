#include "music/dialogs/hit_test.h"

#include <gtest/gtest.h>

namespace music {
namespace {

TEST(Inside, IncludesBothEnds) {
    EXPECT_TRUE(inside(3, 3, 5));
    EXPECT_TRUE(inside(5, 3, 5));
    EXPECT_FALSE(inside(2, 3, 5));
    EXPECT_FALSE(inside(6, 3, 5));
    EXPECT_FALSE(inside(4, 5, 3)); // an empty range holds nothing
}

TEST(HitTest, TheFirstBoxHoldingTheCellNamesIt) {
    constexpr HitBox Boxes[] = {{1, 6, 6, 6, 38}, {2, 12, 5, 19, 19}, {3, 12, 10, 19, 30}};
    struct Case {
        int row, column, id;
    } const cases[] = {
        {6, 6, 1},   {6, 38, 1},  {6, 39, 0}, {5, 10, 0}, // one-row box, both ends
        {12, 5, 2},  {19, 19, 2}, {20, 5, 0},             // corners of a block
        {15, 12, 2},                                      // overlap: the earlier box wins
        {15, 25, 3}, {11, 25, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitTest(Boxes, c.row, c.column), c.id) << c.row << "," << c.column;
    EXPECT_EQ(hitTest({}, 1, 1), 0);
}

} // namespace
} // namespace music
