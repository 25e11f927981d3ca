/*
 * Runs the painting tools on a real kit layer and reads the resulting bytes back. The fixture
 * opens the kit before each test and closes it after, so pixels painted in one test do not carry
 * over to the next. Single pixels check where a tool paints, and counts over the whole layer check
 * that nothing else was touched. Tests that draw several shapes give each its own colour, which
 * keeps the counts apart.
 */
#include "level/picture/picture_tools.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/kit.h"
#include "level/picture/picture_settings.h"

namespace level {
namespace {

constexpr int Layer = BackgroundLayer;

class PictureToolsTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0); }
    void TearDown() override { kit::close(); }
    // Reads the layer row by row, 320 bytes to a row, without a range check: x must be 0..319 and
    // y 0..199.
    static int at(int x, int y) { return kit::mapLayer(Layer)[x + 320 * y]; }
    static int count(int colour) {
        const uint8_t* p = kit::mapLayer(Layer);
        return static_cast<int>(std::count(p, p + kit::LayerSize, uint8_t(colour)));
    }
};

TEST_F(PictureToolsTest, PenStrokeJoinsThePointsWithBoxesOfTheSize) {
    penStroke(Layer, {40, 10}, {10, 10}, 2, 70);
    EXPECT_EQ(at(10, 10), 70);
    EXPECT_EQ(at(41, 11), 70);
    EXPECT_EQ(at(25, 11), 70);
    EXPECT_EQ(at(42, 10), 0);
    EXPECT_EQ(at(10, 12), 0);
    // The 32 here is columns, not boxes: box corners fall on x 10..40 and each box is 2 wide, so
    // columns 10..41 are filled on rows 10 and 11.
    EXPECT_EQ(count(70), 32 * 2);
}

TEST_F(PictureToolsTest, PenBoxPastTheRightEdgeRunsIntoTheNextRow) {
    // The kit's boxes address bytes, not columns: this is the behaviour at the edges.
    penStroke(Layer, {319, 5}, {319, 5}, 2, 80);
    EXPECT_EQ(at(319, 5), 80);
    EXPECT_EQ(at(0, 6), 80);
    EXPECT_EQ(at(319, 6), 80);
    EXPECT_EQ(at(0, 7), 80);
    // Both ends are the same point, so all the stroke's boxes land on the same four bytes.
    EXPECT_EQ(count(80), 4);
}

TEST_F(PictureToolsTest, DitherPatternsGiveTheMarkedColourTheirShare) {
    struct Case {
        int pattern;
        int markedOf4;   // in each 2 x 2 cell
        bool markedAt10; // at x 1, y 0
    };
    for (const Case c : {Case{0, 1, false}, Case{1, 2, true}, Case{2, 3, true}, Case{3, 4, true}}) {
        int marked = 0;
        // The offsets 6 and 4 are even, so x and y keep their parity and the cell counts the same
        // as one at the origin.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) marked += ditherColour(c.pattern, x + 6, y + 4, 1, 2) == 2;
        EXPECT_EQ(marked, c.markedOf4) << "pattern " << c.pattern;
        EXPECT_EQ(ditherColour(c.pattern, 1, 0, 1, 2) == 2, c.markedAt10)
            << "pattern " << c.pattern;
    }
    // Together with the false at (1, 0) this tells pattern 0 from its mirror image, x odd and y
    // even.
    EXPECT_EQ(ditherColour(0, 0, 1, 1, 2), 2); // y odd and x even
}

TEST_F(PictureToolsTest, DitherBoxIsClippedToThePicture) {
    ditherBox(Layer, 318, 198, 4, 3, 5, 6);
    // Of the 4 x 4 box only columns 318..319 on rows 198..199 lie in the picture.
    EXPECT_EQ(count(6), 4);
    EXPECT_EQ(at(319, 199), 6);
    // Without clipping, x 320 on row 198 would be written here.
    EXPECT_EQ(at(0, 199), 0);
    ditherStroke(Layer, {20, 20}, {20, 20}, 2, 1, 5, 6);
    // Where the pattern does not mark, the current colour is painted too: 20 + 20 is even, so this
    // pixel becomes 5 and does not stay 0.
    EXPECT_EQ(at(20, 20), 5);
    EXPECT_EQ(at(21, 20), 6);
    EXPECT_EQ(at(20, 21), 6);
    EXPECT_EQ(at(21, 21), 5);
}

TEST_F(PictureToolsTest, ShapesFromTheAnchorToThePoint) {
    drawShape(Layer, LineTool, {5, 5}, {25, 15}, 90);
    EXPECT_EQ(at(5, 5), 90);
    EXPECT_EQ(at(25, 15), 90);
    EXPECT_EQ(at(26, 15), 0);

    // The point lies up and left of the anchor, so the corners come in reverse order.
    drawShape(Layer, BoxTool, {40, 40}, {30, 30}, 91);
    EXPECT_EQ(at(30, 30), 91);
    EXPECT_EQ(at(40, 35), 91);
    EXPECT_EQ(at(35, 35), 0);
    // The outline of an 11 x 11 square has 4 x 10 pixels.
    EXPECT_EQ(count(91), 40);

    drawShape(Layer, FilledBoxTool, {60, 30}, {50, 40}, 92);
    EXPECT_EQ(count(92), 11 * 11);

    drawShape(Layer, CircleTool, {100, 100}, {110, 105}, 93);
    EXPECT_EQ(at(90, 100), 93);
    EXPECT_EQ(at(100, 95), 93);
    EXPECT_EQ(at(100, 100), 0);
}

TEST_F(PictureToolsTest, FilledCircleCoversItsEllipseAndNoMore) {
    drawShape(Layer, FilledCircleTool, {150, 100}, {160, 95}, 94);
    for (int y = 90; y <= 110; ++y) {
        for (int x = 130; x <= 170; ++x) {
            // 1 is the exact edge of the ellipse with radii 10 and 5. Pixels between 0.8 and 1.3
            // are not checked, because rounding decides which side they fall on.
            const double d = std::pow((x - 150) / 10.0, 2) + std::pow((y - 100) / 5.0, 2);
            if (d < 0.8) {
                EXPECT_EQ(at(x, y), 94) << x << ", " << y;
            }
            if (d > 1.3) {
                EXPECT_EQ(at(x, y), 0) << x << ", " << y;
            }
        }
    }
    for (const auto& [x, y] : {std::pair{140, 100}, {160, 100}, {150, 95}, {150, 105}})
        EXPECT_EQ(at(x, y), 94);
    // A point on the anchor: the anchor pixel alone.
    drawShape(Layer, FilledCircleTool, {20, 150}, {20, 150}, 95);
    EXPECT_EQ(count(95), 1);
    // A flat one is a line.
    drawShape(Layer, FilledCircleTool, {20, 170}, {24, 170}, 96);
    // Radii 4 and 0 give columns 16..24 on a single row.
    EXPECT_EQ(count(96), 9);
}

TEST_F(PictureToolsTest, SprayPutsFivePixelsWithinItsRadius) {
    std::array<int32_t, AngleEntries> cosTable{}, sinTable{};
    for (int d = 0; d < AngleEntries; ++d) {
        cosTable[size_t(d)] = int32_t(std::lround(std::cos(d * M_PI / 180) * 1024));
        sinTable[size_t(d)] = int32_t(std::lround(std::sin(d * M_PI / 180) * 1024));
    }
    // A fixed seed repeats the same spray on each run.
    std::minstd_rand random(7);
    for (int pass = 0; pass < 20; ++pass)
        spray(Layer, {100, 100}, 4, 97, random, cosTable, sinTable);
    const int sprayed = count(97);
    EXPECT_GT(sprayed, 20);
    // 20 passes of 5 pixels give 100 at most; pixels that hit the same place lower the count.
    EXPECT_LE(sprayed, 100);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (at(x, y) == 97) {
                // Size 4 keeps distances below 20, and the extra half leaves room for whole
                // coordinates.
                EXPECT_LT(std::hypot(x - 100, y - 100), 20.5) << x << ", " << y;
            }
}

} // namespace
} // namespace level
