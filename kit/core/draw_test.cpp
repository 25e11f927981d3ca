/*
 * Checks the pixel, line, box and ellipse calls by drawing into a layer and reading it back.
 * Single bytes show that a pixel is where it belongs, and counting the bytes of one colour shows
 * that no others were written. The counts hold only if the colour was absent beforehand, so steps
 * use separate layers or colours, or clear the layer first. The clip box is shared by the drawing
 * calls and stays set for the rest of a test.
 */
#include "kit/core/test_support.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Draw = kit::testing::OpenKit;

// Pass only a layer that exists, because the mapped pointer is used without a null check.
int count(int layer, int colour) {
    const uint8_t* memory = kit::mapLayer(layer);
    return static_cast<int>(std::count(memory, memory + kit::LayerSize, colour));
}

TEST_F(Draw, SetByteClipsToTheClipBox) {
    kit::setByte(1, 319, 199, 5);
    // Without clipping, x = 320 in row 0 would address byte 320, the first pixel of row 1. The
    // count of 1 below rules that out.
    kit::setByte(1, 320, 0, 5);
    kit::setByte(1, -1, 10, 5);
    EXPECT_EQ(kit::getByte(1, 319, 199), 5);
    EXPECT_EQ(count(1, 5), 1);
    kit::setClipBox(20, 10, 10, 20); // corners in any order
    // The box includes its edges: 10 and 20 are drawn, while 9 and 21 fall just outside.
    kit::setByte(1, 9, 15, 6);
    kit::setByte(1, 10, 10, 6);
    kit::setByte(1, 20, 20, 6);
    kit::setByte(1, 21, 15, 6);
    EXPECT_EQ(count(1, 6), 2);
    EXPECT_EQ(kit::getByte(1, 10, 10), 6);
    EXPECT_EQ(kit::getByte(1, 20, 20), 6);
}

TEST_F(Draw, GetByteIsZeroOutsideTheLayer) {
    // Filling with a non-zero value ensures that a 0 below comes from the range check and not from
    // a neighbouring byte, such as byte 320 for (320, 0).
    std::fill_n(kit::mapLayer(1), kit::LayerSize, 3);
    EXPECT_EQ(kit::getByte(1, 0, 0), 3);
    for (auto [x, y] : {std::pair{-1, 0}, {320, 0}, {0, -1}, {0, 200}})
        EXPECT_EQ(kit::getByte(1, x, y), 0);
    EXPECT_EQ(kit::getByte(77, 0, 0), 0);
}

TEST_F(Draw, LineHitsBothEndsAndIsClipped) {
    kit::line(1, 2, 3, 12, 8, 9);
    EXPECT_EQ(kit::getByte(1, 2, 3), 9);
    EXPECT_EQ(kit::getByte(1, 12, 8), 9);
    // The columns run from 2 to 12, which is 10 steps and so 11 pixels.
    EXPECT_EQ(count(1, 9), 11); // one pixel per step along the longer axis
    kit::line(2, -50, 100, 400, 100, 4);
    EXPECT_EQ(count(2, 4), 320);
    kit::setClipBox(100, 0, 199, 199);
    kit::line(3, 0, 50, 319, 50, 4);
    EXPECT_EQ(count(3, 4), 100);
    EXPECT_EQ(kit::getByte(3, 99, 50), 0);
    // The ends are sorted before the cut, which leaves x = 100 to 150, or 51 bytes.
    kit::line(4, 150, 60, 80, 60, 5); // right to left, cut at the clip box's left edge
    EXPECT_EQ(count(4, 5), 51);
    EXPECT_EQ(kit::getByte(4, 100, 60), 5);
    EXPECT_EQ(kit::getByte(4, 150, 60), 5);
}

TEST_F(Draw, ColumnsAreCutToTheClipBoxInEitherDirection) {
    kit::setClipBox(10, 20, 300, 180);
    struct Case {
        int x, y1, y2, top, bottom; // top > bottom: nothing drawn
    };
    // The last four cases test the side edges: columns 10 and 300 lie on the clip box and are
    // drawn, 9 and 301 are one outside and are not.
    const Case cases[] = {{50, 30, 60, 30, 60},    {51, 60, 30, 30, 60},      {52, 0, 199, 20, 180},
                          {53, 199, -40, 20, 180}, {54, 20, 20, 20, 20},      {55, 181, 250, 1, 0},
                          {10, 5, 25, 20, 25},     {300, 170, 190, 170, 180}, {9, 30, 60, 1, 0},
                          {301, 30, 60, 1, 0}};
    for (const Case& c : cases) {
        // All cases share one layer and colour, so the count needs an empty layer each time.
        kit::clearLayer(1);
        kit::line(1, c.x, c.y1, c.x, c.y2, 7);
        const int drawn = c.top <= c.bottom ? c.bottom - c.top + 1 : 0;
        EXPECT_EQ(count(1, 7), drawn) << c.x;
        if (drawn == 0) continue;
        EXPECT_EQ(kit::getByte(1, c.x, c.top), 7) << c.x;
        EXPECT_EQ(kit::getByte(1, c.x, c.bottom), 7) << c.x;
    }
}

TEST_F(Draw, BoxIsNotClippedButRunsOnInTheBuffer) {
    kit::setClipBox(0, 0, 10, 10); // ignored by boxes
    kit::filledBox(1, 318, 5, 321, 5, 7);
    // Bytes 320*5 + 318 .. 320*5 + 321: the last two are the first pixels of row 6.
    EXPECT_EQ(kit::getByte(1, 318, 5), 7);
    EXPECT_EQ(kit::getByte(1, 319, 5), 7);
    EXPECT_EQ(kit::getByte(1, 0, 6), 7);
    EXPECT_EQ(kit::getByte(1, 1, 6), 7);
    EXPECT_EQ(count(1, 7), 4);
}

TEST_F(Draw, BoxesNeverLeaveTheBuffer) {
    // The box is wider than the screen, so it is filled as one run of bytes cut to 0..63999, which
    // is the whole layer.
    kit::filledBox(1, -1000, -1000, 1000, 1000, 2);
    EXPECT_EQ(count(1, 2), kit::LayerSize);
    // Row 199 starts at byte 63680, so this row would cover 63990 to 64010 and is cut after 63999,
    // the pixel at (319, 199).
    kit::filledBox(2, 310, 195, 330, 260, 2); // past the end
    kit::filledBox(2, -20, -30, 5, -1, 2);    // before the start: only x >= 0 of row -1 wraps
    EXPECT_EQ(kit::getByte(2, 319, 199), 2);
    kit::box(3, -5, -5, 400, 300, 8);
    EXPECT_GT(count(3, 8), 0);
    // The smallest offset here is 100000 * 320 + 100000, far past the layer, so no byte may be
    // written.
    kit::box(3, 100000, 100000, 200000, 200000, 8);
}

TEST_F(Draw, BoxDrawsOnlyTheOutline) {
    kit::box(1, 10, 20, 14, 23, 6);
    // Two full rows of 5 pixels, plus the two side pixels in each of rows 21 and 22, make 14.
    // Corners are not counted twice.
    EXPECT_EQ(count(1, 6), 2 * 5 + 2 * 2);
    EXPECT_EQ(kit::getByte(1, 12, 21), 0);
    EXPECT_EQ(kit::getByte(1, 14, 23), 6);
    kit::filledBox(2, 14, 23, 10, 20, 6);
    EXPECT_EQ(count(2, 6), 5 * 4);
}

TEST_F(Draw, EllipseTouchesItsExtremesAndIsSymmetric) {
    kit::ellipse(1, 100, 50, 30, 12, 3);
    for (auto [x, y] : {std::pair{70, 50}, {130, 50}, {100, 38}, {100, 62}})
        EXPECT_EQ(kit::getByte(1, x, y), 3) << x << "," << y;
    int points = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (kit::getByte(1, x, y) == 3) {
                ++points;
                EXPECT_TRUE(x >= 70 && x <= 130 && y >= 38 && y <= 62);
                // Mirroring about the centre (100, 50) maps x to 200 - x and y to 100 - y.
                EXPECT_EQ(kit::getByte(1, 200 - x, y), 3);
                EXPECT_EQ(kit::getByte(1, x, 100 - y), 3);
            }
    EXPECT_GT(points, 60);
    EXPECT_EQ(kit::getByte(1, 100, 50), 0);
}

TEST_F(Draw, FlatEllipseIsALineAndEdgesClip) {
    // With a zero radius the ellipse becomes a line from x = 6 to x = 14, which is 9 pixels.
    kit::ellipse(1, 10, 10, 4, 0, 5);
    EXPECT_EQ(count(1, 5), 9);
    kit::ellipse(2, 0, 0, 40, 40, 5); // three quarters off the screen
    EXPECT_EQ(kit::getByte(2, 40, 0), 5);
    EXPECT_EQ(kit::getByte(2, 0, 40), 5);
}

} // namespace
