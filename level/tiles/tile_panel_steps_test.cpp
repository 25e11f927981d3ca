/*
 * Table-driven checks of the panel's hit areas and of the steps that buttons and arrow keys make,
 * with most cases at an edge.
 */
#include "level/tiles/tile_panel_steps.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"

namespace level {
namespace {

TEST(TilePanelSteps, ButtonsUnderThePointer) {
    struct Hit {
        int x, y, button;
    };
    // Corners of the squares are paired with points just outside: x 55 still hits button 4 and x
    // 56 hits none, while y 164 lies below button 10 though the lower row of steps reaches 167.
    constexpr Hit Hits[] = {
        {24, 152, 1}, {31, 159, 1}, {32, 152, 2}, {40, 155, 3},  {55, 159, 4},  {24, 160, 5},
        {55, 167, 8}, {60, 148, 9}, {67, 155, 9}, {60, 156, 10}, {67, 163, 10}, {60, 164, 0},
        {56, 152, 0}, {23, 152, 0}, {40, 151, 0}, {40, 168, 0},  {40, 100, 0},
    };
    for (const Hit& h : Hits) EXPECT_EQ(tilePanelButton(h.x, h.y), h.button) << h.x << "," << h.y;
}

TEST(TilePanelSteps, ButtonsAndKeysClampTo0Through1755) {
    struct Step {
        int cell, button, result;
    };
    // Overshoot stops at the end of the range: 1000 + 1000 gives 1755 and 50 - 100 gives 0. Codes
    // such as 419 and 1600 have no range to go to and stay.
    constexpr Step Steps[] = {
        {5, 1, 1005},     {1000, 1, 1755}, {1750, 4, 1751}, {1755, 4, 1755}, {500, 5, 0},
        {50, 6, 0},       {50, 7, 40},     {0, 8, 0},       {1486, 9, 1500}, {1600, 9, 1600},
        {1755, 9, 1755},  {100, 10, 0},    {419, 9, 419},   {419, 10, 419},  {1499, 9, 1499},
        {1499, 10, 1499}, {0, 10, 0},      {7, 0, 7},
    };
    for (const Step& s : Steps)
        EXPECT_EQ(applyTilePanelButton(s.cell, s.button), s.result) << s.cell << " " << s.button;

    EXPECT_EQ(applyCellKey(100, kit::extendedKey(kit::UpKey)), 90);
    // 5 - 10 would be -5, so the key stops at 0.
    EXPECT_EQ(applyCellKey(5, kit::extendedKey(kit::UpKey)), 0);
    EXPECT_EQ(applyCellKey(100, kit::extendedKey(kit::LeftKey)), 99);
    EXPECT_EQ(applyCellKey(0, kit::extendedKey(kit::LeftKey)), 0);
    EXPECT_EQ(applyCellKey(1755, kit::extendedKey(kit::RightKey)), 1755);
    EXPECT_EQ(applyCellKey(1750, kit::extendedKey(kit::DownKey)), 1755);
    EXPECT_EQ(applyCellKey(100, kit::charKey('H')), 100); // 'H' is 72 but not extended
}

} // namespace
} // namespace level
