/*
 * Checks the drag's arithmetic on plain level data, with no editor or screen. The angle is tested
 * alone first, then whole steps, which add up because the view position stays in the fixture's
 * data from one call to the next.
 */
#include "level/preview/preview_steer.h"

#include <gtest/gtest.h>

#include <memory>

namespace level {
namespace {

TEST(PreviewSteer, AngleFromTheFirstPointToTheSecond) {
    struct Case {
        int dx, dy, degrees;
    };
    // Offsets from the centre: the axes, which have their own branches, then each quadrant, then
    // values close to a rounding border.
    const Case cases[] =
        {
            {0, 0, 0},      {5, 0, 0},    {-5, 0, 180},   {0, 5, 90},
            {0, -5, 270},   {10, 10, 45}, {-10, 10, 135}, {-10, -10, 225},
            {10, -10, 315}, {143, -1, 0}, // 359.6 rounds to 360, taken as 0
            {143, 1, 0},                  // 0.4 rounds down
            {2, 1, 27},                   // 90 - 63.43
            {-1, -2, 243},                // 270 - 26.57
        };
    for (const Case& c : cases)
        EXPECT_EQ(angleBetween(160, 96, 160 + c.dx, 96 + c.dy), c.degrees) << c.dx << "," << c.dy;
}

class PreviewDragTest : public testing::Test {
  protected:
    void SetUp() override {
        data = std::make_unique<LevelData>();
        // The entries these cases reach.
        data->cosTable[0] = 1024;
        data->cosTable[90] = 0;
        data->sinTable[90] = 1024;
        data->cosTable[45] = 724;
        data->sinTable[45] = 724;
        data->cosTable[180] = -1024;
        // Two sectors each way leave room to move; with one, both limits would be 0 and no step
        // would show.
        data->settings.sectorsAcross = 2;
        data->settings.sectorsDown = 2;
    }
    int x() const { return data->editorState.previewX; }
    int y() const { return data->editorState.previewY; }
    std::unique_ptr<LevelData> data;
};

TEST_F(PreviewDragTest, MovesByTheDistanceTowardThePointer) {
    stepPreviewDrag(*data, 303, 96); // a = 0, m = 143
    EXPECT_EQ(x(), 143);
    EXPECT_EQ(y(), 0);
    stepPreviewDrag(*data, 160, 96); // the centre: m = 0
    EXPECT_EQ(x(), 143);
    stepPreviewDrag(*data, 160, 175); // a = 90, m = 79
    EXPECT_EQ(x(), 143);
    EXPECT_EQ(y(), 79);
    // Added to the position left by the steps above: 143 + 9 = 152 and 79 + 9 = 88.
    stepPreviewDrag(*data, 170, 106); // a = 45, m = 14 (14.14): 14 x 724 / 1024 = 9
    EXPECT_EQ(x(), 152);
    EXPECT_EQ(y(), 88);
}

TEST_F(PreviewDragTest, ClampedToOneSectorLessThanTheLevel) {
    EXPECT_EQ(previewLimits(data->settings).x, 4608);
    EXPECT_EQ(previewLimits(data->settings).y, 2560);
    // The pointer is 144 to the left, so a = 180 and the sum is -144 before the clamp.
    stepPreviewDrag(*data, 16, 96); // left from 0 stays 0
    EXPECT_EQ(x(), 0);
    // At 143 a pass the limit is reached in 33 passes (33 x 143 = 4719), and 79 a pass downward
    // also needs 33; the rest push against the clamp.
    for (int pass = 0; pass < 40; ++pass) stepPreviewDrag(*data, 303, 96);
    EXPECT_EQ(x(), 4608);
    for (int pass = 0; pass < 40; ++pass) stepPreviewDrag(*data, 160, 175);
    EXPECT_EQ(y(), 2560);
    data->settings.sectorsAcross = 1; // one sector: nothing to scroll
    data->settings.sectorsDown = 1;
    // The step is purely horizontal, yet y falls from 2560 to 0 as well, because both coordinates
    // are clamped on every step.
    stepPreviewDrag(*data, 303, 96);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(y(), 0);
    data->settings.sectorsAcross = 9; // a damaged record stops at the map's four sectors
    data->settings.sectorsDown = 0;
    EXPECT_EQ(previewLimits(data->settings).x, 3 * 4608);
    EXPECT_EQ(previewLimits(data->settings).y, 0);
}

} // namespace
} // namespace level
