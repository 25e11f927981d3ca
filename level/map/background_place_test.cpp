#include "level/map/background_place.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "level/data/level_data.h"

namespace level {
namespace {

TEST(BackgroundPlace, ShiftByScrollMode) {
    LevelSettings s{};
    s.backgroundScroll.speed = 4;
    s.backgroundScroll.position = 5119;
    EXPECT_EQ(backgroundShift(s, 100, 64).dx, 0); // no scroll
    s.backgroundScroll.mode = AutoScroll;         // the view does not count
    EXPECT_EQ(backgroundShift(s, 100, 64).dx, 319);
    EXPECT_EQ(backgroundShift(s, 100, 64).dy, 0);
    s.backgroundScroll.mode = DepthScroll;
    EXPECT_EQ(backgroundShift(s, 100, 64).dx, -25);
    EXPECT_EQ(backgroundShift(s, 100, 64).dy, -2);
    EXPECT_EQ(backgroundShift(s, 3, 31).dx, 0);
    EXPECT_EQ(backgroundShift(s, 3, 31).dy, 0);
    s.backgroundScroll.speed = 0; // depth 0 leaves the background where it is
    EXPECT_EQ(backgroundShift(s, 100, 64).dx, 0);
    EXPECT_EQ(backgroundShift(s, 100, 64).dy, 0);
}

TEST(BackgroundPlace, TheFrameGetsTheShiftedBackground) {
    ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
    ASSERT_EQ(kit::allocBaseLayer(kit::BaseLayer), 0);
    uint8_t* background = kit::mapLayer(BackgroundLayer);
    for (int i = 0; i < kit::LayerSize; ++i) background[i] = uint8_t(i % 320 % 200 + 1);
    LevelSettings s{};
    s.backgroundScroll.mode = DepthScroll;
    s.backgroundScroll.speed = 4;
    placeBackground(kit::BaseLayer, s, 100, 64);
    const uint8_t* frame = kit::mapLayer(kit::BaseLayer);
    // 25 pixels left and 2 rows up: what was at (125, 52) is now at (100, 50).
    EXPECT_EQ(frame[50 * 320 + 100], background[52 * 320 + 125]);
    // The vacated bytes at the end keep the copied picture.
    EXPECT_EQ(frame[63999], background[63999]);
    kit::close();
}

} // namespace
} // namespace level
