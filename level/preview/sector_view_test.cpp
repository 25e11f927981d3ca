/*
 * Draws small hand-made levels into the off-screen frame and reads single pixels back to see which
 * layer won and where it landed. Each test places a few cells of plain colour with cell(), sets
 * the view and the second layer's mode, then calls draw(), which clears the frame first. Positions
 * follow from the field's top-left at screen (16, 16): map pixel x appears at 16 + x minus the
 * layer's offset. The remaining tests check the depth folding and the demo helpers through their
 * return values and stored words.
 */
#include "level/preview/sector_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit/kit.h"

namespace level {
namespace {

constexpr int Frame = kit::BaseLayer; // the off-screen frame
constexpr int Box = 1500;             // code 1500 + c: a filled cell of colour c

class SectorViewTest : public testing::Test {
  protected:
    // The kit has to be open and the frame allocated before anything is drawn, so both come first
    // and end the set-up if they fail.
    void SetUp() override {
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        ASSERT_EQ(kit::allocBaseLayer(Frame), 0);
        data = std::make_unique<LevelData>();
        LevelSettings& s = data->settings;
        s.sectorsAcross = 4;
        s.sectorsDown = 4;
        s.secondLayer.wrapSectorsX = 1;
        s.secondLayer.wrapSectorsY = 1;
        // The heroine's first frame (interface page B at (160, 160)): a 32 x 32 square of 31.
        kit::filledBox(interfacePageLayer('B'), 160, 160, 191, 191, 31);
        // With the view at (0, 0) this start puts her left edge at 16 - 8 = 8 and her top at 16.
        setDemoStart(data->demoVariables, 0, {16, 16});
    }
    void TearDown() override { kit::close(); }

    // The layer is read as rows of 320 pixels, one after the other.
    static int at(int x, int y) { return kit::mapLayer(Frame)[y * 320 + x]; }
    void cell(int plane, int column, int row, int colour) {
        tileCell(data->tileMap, plane, column, row) = static_cast<int16_t>(Box + colour);
    }
    void draw(int viewX, int viewY, SectorParts parts = {}) {
        // Without this a pixel from the previous draw would remain where nothing is drawn now, and
        // the checks for 0 would fail.
        kit::clearLayer(Frame);
        drawSectorView(*data, counters, viewX, viewY, parts);
    }
    void placeInDemoLevel() {
        data->editorState.currentWorld = 0;
        data->settings.sectorX = 2;
        data->settings.sectorY = 4;
    }

    std::unique_ptr<LevelData> data;
    AnimationCounters counters;
};

TEST_F(SectorViewTest, BackLayerDepthFoldsIntoZeroToSixteen) {
    // The added 68 is 4 x 17, so it leaves the remainder alone but keeps small negative depths
    // positive: -1 gives 67 mod 17 = 16, and 255 gives 323 mod 17 = 0.
    const int cases[][2] = {{0, 0}, {8, 8}, {16, 16}, {17, 0}, {20, 3}, {255, 0}, {-1, 16}};
    for (const auto& c : cases) EXPECT_EQ(backLayerDepth(c[0]), c[1]) << c[0];
}

TEST_F(SectorViewTest, BackLayerMovesByDepthSixteenthsOfTheView) {
    data->settings.secondLayer.mode = BackSecondLayer;
    data->settings.secondLayer.depth = 20; // shown as 3
    cell(1, 1, 0, 50);
    cell(1, 12, 0, 60);
    draw(160, 0); // plane 1 offset 160 x 3 / 16 = 30: column 1 starts at x 16 - 14
    // Offset 30 is one whole column and 14 pixels, so column 1 covers x 2 to 17 and x 18 already
    // belongs to the empty column 2.
    EXPECT_EQ(at(2, 16), 50);
    EXPECT_EQ(at(17, 31), 50);
    EXPECT_EQ(at(18, 16), 0);
    data->settings.secondLayer.depth = 16; // moves with the main layer: column 10 at x 16
    cell(1, 10, 0, 70);
    draw(160, 0);
    EXPECT_EQ(at(16, 16), 70);
    // Column 12 is two columns right of column 10: 16 + 2 x 16 = 48.
    EXPECT_EQ(at(48, 16), 60);
    data->settings.secondLayer.depth = 0; // stands still
    draw(160, 0);
    // With depth 0 the offset is 0 whatever the view, so column 1 is at its unscrolled place, 16 +
    // 16 = 32.
    EXPECT_EQ(at(32, 16), 50);
}

TEST_F(SectorViewTest, LayersAreStackedInOrder) {
    cell(0, 0, 0, 40);
    cell(1, 0, 0, 41);
    data->settings.secondLayer.mode = NormalSecondLayer;
    draw(0, 0);
    EXPECT_EQ(at(16, 16), 40); // the main layer over the second
    data->settings.secondLayer.mode = FrontSecondLayer;
    data->settings.secondLayer.depth = 16;
    draw(0, 0);
    EXPECT_EQ(at(16, 16), 41); // in front of it
    data->settings.secondLayer.mode = NoSecondLayer;
    draw(0, 0);
    EXPECT_EQ(at(16, 16), 40);
    draw(0, 0, {.background = true, .secondLayer = true, .mainLayer = false, .objects = true});
    EXPECT_EQ(at(16, 16), 0);
}

TEST_F(SectorViewTest, FrontLayerRepeatsItsFirstSectorsAndDrifts) {
    LevelSettings& s = data->settings;
    s.secondLayer.mode = FrontSecondLayer;
    s.secondLayer.depth = 16;
    cell(1, 0, 0, 50);
    cell(1, 17, 9, 51);
    cell(1, 18, 0, 52); // beyond the repeat: never shown
    // The views are whole sectors apart: 288 pixels are 18 columns, and 18 mod 18 brings column 0
    // back to the left edge.
    for (int viewX : {0, 288, 576, 864}) {
        draw(viewX, 0);
        EXPECT_EQ(at(16, 16), 50) << viewX;
        EXPECT_EQ(at(16 + 17 * 16, 16 + 9 * 16), 51) << viewX;
        EXPECT_EQ(at(16 + 18 * 16, 16), 50) << viewX; // the 19th column is column 0 again
    }
    draw(0, 160); // the rows repeat every 10 with WrapSectorsY 1
    EXPECT_EQ(at(16, 16), 50);
    s.secondLayer.wrapSectorsX = 2; // columns 18..35 now belong to the pattern
    // The pattern is now 36 columns wide, so the same view starts at column 18 mod 36 = 18 and
    // shows the cell that was hidden before.
    draw(288, 0);
    EXPECT_EQ(at(16, 16), 52);
    s.secondLayer.wrapSectorsX = 1;
    // Drift is stored in sixteenths of a pixel, so 128 moves the layer 8 pixels to the left.
    s.secondLayer.driftX = 8 * 16; // eight pixels of drift with the view standing still
    draw(0, 0);
    EXPECT_EQ(at(8, 16), 50);
    EXPECT_EQ(at(16 + 17 * 16 - 8, 16 + 9 * 16), 51);
    s.secondLayer.depth = 8; // half the view's speed: 288 moves it 144 = 9 cells
    s.secondLayer.driftX = 0;
    draw(288, 0);
    // The left edge shows column 9, so screen column 9 shows 18 mod 18 = 0.
    EXPECT_EQ(at(16 + 9 * 16, 16), 50);
}

TEST_F(SectorViewTest, HeroineStandsOnTheDemoStartInDemoLevelsOnly) {
    placeInDemoLevel();
    draw(0, 0);
    // Her square covers x 8 to 39 and y 16 to 47; two opposite corners are checked, then one pixel
    // beyond each side.
    EXPECT_EQ(at(8, 16), 31);
    EXPECT_EQ(at(39, 47), 31);
    EXPECT_EQ(at(7, 16), 0);
    EXPECT_EQ(at(40, 16), 0);
    EXPECT_EQ(at(8, 15), 0);
    EXPECT_EQ(at(8, 48), 0);
    // The palette holds three components for each colour, so 28 * 3 is the first component of
    // colour 28.
    EXPECT_EQ(data->workPalette[28 * 3], 24); // her own colours
    EXPECT_EQ(data->workPalette[38 * 3 + 1], 37);
    data->demoVariables[0][10] = 1; // the colour toggle: greys
    draw(0, 0);
    EXPECT_EQ(data->workPalette[32 * 3 + 2], 32);
    EXPECT_EQ(data->workPalette[38 * 3], 63);
    draw(0, 0, {.background = true, .secondLayer = true, .mainLayer = true, .objects = false});
    EXPECT_EQ(at(8, 16), 0);
    // Each round breaks one condition only: world 1 with a demo sector, then world 0 with sector
    // column 10, just past the last demo.
    for (int world : {1, 0}) {
        data->editorState.currentWorld = static_cast<int16_t>(world);
        data->settings.sectorX = static_cast<int16_t>(world == 0 ? 10 : 2);
        draw(0, 0);
        EXPECT_EQ(at(8, 16), 0) << world;
    }
}

TEST_F(SectorViewTest, HeroineFramesAndTheMainLayerOverHer) {
    placeInDemoLevel();
    kit::filledBox(interfacePageLayer('B'), 160, 0, 191, 31, 33); // frame 3
    counters.animTick = 24;                                       // f = 3
    draw(0, 0);
    EXPECT_EQ(at(20, 20), 33);
    counters.animTick = 63; // f = 7 shows frame 0
    draw(0, 0);
    EXPECT_EQ(at(20, 20), 31);
    cell(0, 0, 0, 45);
    draw(0, 0);
    EXPECT_EQ(at(20, 20), 31); // TilesOverObjects 0: the tiles go first
    data->settings.tilesOverObjects = 1;
    draw(0, 0);
    EXPECT_EQ(at(20, 20), 45);
    // The tile ends at y 31, so below it she is still visible.
    EXPECT_EQ(at(20, 40), 31);
}

TEST_F(SectorViewTest, DemoStartIsKeptAsBytes) {
    // 0x2F0 is 2 x 256 + 0xF0 and 0x150 is 1 x 256 + 0x50, so both the low and the high words are
    // used.
    setDemoStart(data->demoVariables, 3, {0x2F0, 0x150});
    const auto& d = data->demoVariables[3];
    EXPECT_EQ(d[4], 0xF0);
    EXPECT_EQ(d[5], 2);
    EXPECT_EQ(d[2], 0x50);
    EXPECT_EQ(d[3], 1);
    EXPECT_EQ(demoStart(data->demoVariables, 3).x, 0x2F0);
    EXPECT_EQ(demoStart(data->demoVariables, 3).y, 0x150);
    data->editorState.currentWorld = 0;
    // Sector x, sector y and the expected demo: 9 / 2 - 1 = 3 by whole division. The second row
    // lies one step outside each border.
    const int sectors[][3] = {{2, 4, 0},  {3, 5, 0},   {9, 4, 3},  {6, 5, 2},
                              {1, 4, -1}, {10, 4, -1}, {2, 3, -1}, {2, 6, -1}};
    for (const auto& c : sectors) {
        data->settings.sectorX = static_cast<int16_t>(c[0]);
        data->settings.sectorY = static_cast<int16_t>(c[1]);
        EXPECT_EQ(demoShown(*data), c[2]) << c[0] << "," << c[1];
    }
}

} // namespace
} // namespace level
