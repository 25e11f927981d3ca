#include "kit/core/test_support.h"

#include <algorithm>

namespace {

using FloodFill = kit::testing::OpenKit;

int count(int layer, int colour) {
    const uint8_t* memory = kit::mapLayer(layer);
    return static_cast<int>(std::count(memory, memory + kit::LayerSize, colour));
}

TEST_F(FloodFill, FillsTheEnclosedRegionOnly) {
    kit::box(1, 10, 10, 20, 20, 1);
    kit::floodFill(1, 15, 15, 4);
    EXPECT_EQ(count(1, 4), 9 * 9);
    EXPECT_EQ(kit::getByte(1, 10, 10), 1);
    EXPECT_EQ(kit::getByte(1, 5, 5), 0);
}

TEST_F(FloodFill, DoesNotLeakThroughADiagonalGap) {
    // A diagonal wall: 4-connected filling cannot cross it, 8-connected would.
    kit::line(1, 0, 10, 10, 0, 1);
    kit::floodFill(1, 0, 0, 4);
    EXPECT_EQ(kit::getByte(1, 2, 2), 4);
    EXPECT_EQ(kit::getByte(1, 11, 11), 0);
    EXPECT_EQ(count(1, 4), 55); // the triangle above the wall
}

TEST_F(FloodFill, SeedAlreadyInTheColourChangesNothing) {
    kit::filledBox(1, 0, 0, 319, 199, 4);
    kit::setByte(1, 50, 50, 0);
    kit::floodFill(1, 10, 10, 4);
    EXPECT_EQ(kit::getByte(1, 50, 50), 0);
}

TEST_F(FloodFill, WholeScreenNeedsNoRecursion) {
    // A serpentine fills every pixel through one long path.
    for (int y = 1; y < 200; y += 2)
        kit::line(1, y % 4 == 1 ? 0 : 1, y, y % 4 == 1 ? 318 : 319, y, 9);
    kit::floodFill(1, 0, 0, 2);
    EXPECT_EQ(count(1, 0), 0);
    kit::floodFill(2, 160, 100, 3);
    EXPECT_EQ(count(2, 3), kit::LayerSize);
}

TEST_F(FloodFill, StaysInsideTheClipBox) {
    kit::setClipBox(100, 100, 109, 104);
    kit::floodFill(1, 105, 102, 6);
    EXPECT_EQ(count(1, 6), 50);
    kit::floodFill(1, 0, 0, 6); // a seed outside the box does nothing
    EXPECT_EQ(count(1, 6), 50);
}

} // namespace
