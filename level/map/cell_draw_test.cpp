#include "level/map/cell_draw.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit/kit.h"

namespace level {
namespace {

constexpr int Frame = kit::BaseLayer;

class CellDrawTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        ASSERT_EQ(kit::allocBaseLayer(Frame), 0);
        data = std::make_unique<LevelData>();
        // Image n is filled with colour n, except: image 2 has a transparent left half,
        // image 3 is made of translucent colour 130 with one pixel of colour 0.
        for (int n = 1; n <= TileImageCount; ++n) {
            SpriteBlock& image = data->tileImages[size_t(n - 1)];
            image[0] = 16 * 8;
            image[2] = 16;
            for (int p = 0; p < 256; ++p) image[size_t(4 + p)] = uint8_t(n);
        }
        for (int r = 0; r < 16; ++r)
            for (int k = 0; k < 8; ++k) data->tileImages[1][size_t(4 + r * 16 + k)] = 0;
        for (int p = 0; p < 256; ++p) data->tileImages[2][size_t(4 + p)] = 130;
        data->tileImages[2][4] = 0;
        // Colour 130 over 50 gives 77; over 60 the table has no colour.
        data->blendTable[size_t(1 * 256 + 50)] = 77;
    }
    void TearDown() override { kit::close(); }

    static uint8_t* frame() { return kit::mapLayer(Frame); }
    static int at(int x, int y) { return frame()[y * 320 + x]; }
    static void fill(int colour) { std::fill_n(frame(), kit::LayerSize, uint8_t(colour)); }

    std::unique_ptr<LevelData> data;
};

TEST_F(CellDrawTest, EachPutKindDrawsAsItsCodeSays) {
    fill(9);
    drawCell(Frame, 32, 32, 2, 0, *data); // transparent: the left half keeps the frame
    EXPECT_EQ(at(32, 32), 9);
    EXPECT_EQ(at(40, 32), 2);
    EXPECT_EQ(at(47, 47), 2);
    EXPECT_EQ(at(48, 32), 9);

    drawCell(Frame, 64, 32, 1082, 0, *data); // fast put: colour 0 drawn too
    EXPECT_EQ(at(64, 32), 0);
    EXPECT_EQ(at(79, 47), 2);

    drawCell(Frame, 96, 32, 1500, 0, *data); // box of colour 0: an opaque black cell
    EXPECT_EQ(at(96, 32), 0);
    EXPECT_EQ(at(111, 47), 0);
    EXPECT_EQ(at(112, 47), 9);
    drawCell(Frame, 128, 32, 1755, 0, *data);
    EXPECT_EQ(at(143, 47), 255);

    for (const int empty : {0, 1499, -7, 1756}) drawCell(Frame, 160, 32, empty, 0, *data);
    for (int y = 32; y < 48; ++y)
        for (int x = 160; x < 176; ++x) ASSERT_EQ(at(x, y), 9);

    drawCell(Frame, 192, 32, 419, 0, *data); // no range, image 1
    EXPECT_EQ(at(200, 40), 1);
}

TEST_F(CellDrawTest, AnimatedCellsFollowTheTick) {
    drawCell(Frame, 0, 0, 420, 1, *data); // odd ticks show the row below: image 17
    EXPECT_EQ(at(5, 5), 17);
    drawCell(Frame, 0, 0, 406, 63, *data);
    EXPECT_EQ(at(5, 5), 16);
    drawCell(Frame, 0, 0, 432, 1, *data);
    EXPECT_EQ(at(5, 5), 117);
}

TEST_F(CellDrawTest, BlendMixesTranslucentColoursThroughTheTable) {
    fill(50);
    for (int x = 16; x < 32; ++x) frame()[16 * 320 + x + 320] = 60; // row 17: no table entry
    drawCell(Frame, 16, 16, 665, 0, *data);                         // blend of image 3
    EXPECT_EQ(at(16, 16), 50);                                      // colour 0: transparent
    EXPECT_EQ(at(17, 16), 77);
    EXPECT_EQ(at(31, 31), 77);
    EXPECT_EQ(at(20, 17), 60); // a table entry of 0 leaves the background
    EXPECT_EQ(at(32, 16), 50);
    // Other colours are put as they are.
    drawCell(Frame, 48, 16, 663 + 4, 0, *data);
    EXPECT_EQ(at(50, 20), 5);
}

TEST_F(CellDrawTest, UnclippedPutsNeverWriteOutsideTheLayer) {
    fill(9);
    // Over the last row the rest of the tile is dropped; over the right edge it wraps.
    blendPut(Frame, 304, 192, data->tileImages[4], data->blendTable);
    EXPECT_EQ(at(319, 199), 5);
    blendPut(Frame, 312, 0, data->tileImages[4], data->blendTable);
    EXPECT_EQ(at(319, 0), 5);
    EXPECT_EQ(at(0, 1), 5); // the wrapped part lands at the start of the next row
    EXPECT_EQ(at(7, 1), 5);
    EXPECT_EQ(at(8, 1), 9);
    blendPut(Frame, -8, -8, data->tileImages[4], data->blendTable);
    EXPECT_EQ(at(0, 0), 5);
}

} // namespace
} // namespace level
