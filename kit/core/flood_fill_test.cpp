#include "kit/core/test_support.h"

#include <algorithm>
#include <random>
#include <vector>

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

// The plainest 4-connected fill, pixel by pixel, as the oracle of the scanline fill.
void referenceFill(std::vector<uint8_t>& image, int x1, int y1, int x2, int y2, int x, int y,
                   uint8_t to) {
    const uint8_t from = image[x + kit::ScreenWidth * y];
    if (from == to) return;
    std::vector<std::pair<int, int>> pending{{x, y}};
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        if (px < x1 || px > x2 || py < y1 || py > y2) continue;
        uint8_t& pixel = image[px + kit::ScreenWidth * py];
        if (pixel != from) continue;
        pixel = to;
        pending.insert(pending.end(), {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}});
    }
}

TEST_F(FloodFill, MatchesAPixelByPixelFillOnNoiseAndMazes) {
    // Sparse and dense noise of two colours gives regions of every shape: spirals, holes,
    // runs that split and join again above and below.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        const int density = 1 + round % 4; // in quarters: how much of the picture is wall
        uint8_t* memory = kit::mapLayer(1);
        for (int i = 0; i < kit::LayerSize; ++i)
            memory[i] = static_cast<int>(random() % 4) < density ? 1 : 0;
        const int x1 = static_cast<int>(random() % 100), y1 = static_cast<int>(random() % 60);
        const int x2 = 319 - static_cast<int>(random() % 100);
        const int y2 = 199 - static_cast<int>(random() % 60);
        kit::setClipBox(x1, y1, x2, y2);
        const int x = x1 + static_cast<int>(random() % (x2 - x1 + 1));
        const int y = y1 + static_cast<int>(random() % (y2 - y1 + 1));
        std::vector<uint8_t> expected(memory, memory + kit::LayerSize);
        referenceFill(expected, x1, y1, x2, y2, x, y, 5);
        kit::floodFill(1, x, y, 5);
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), memory)) << "round " << round;
    }
}

} // namespace
