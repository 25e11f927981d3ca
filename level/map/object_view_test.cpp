#include "level/map/object_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit/kit.h"
#include "level/controls/drawing.h"

namespace level {
namespace {

class ObjectViewTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        data = std::make_unique<LevelData>();
        // Page D's circling body (144,80)-(159,95): colour 77 with a transparent top row.
        for (int y = 81; y <= 95; ++y)
            for (int x = 144; x <= 159; ++x) kit::setByte(InterfacePageLayer + 3, x, y, 77);
    }
    void TearDown() override { kit::close(); }

    static int at(int x, int y) { return kit::getByte(FrameLayer, x, y); }
    static int count(int colour) {
        int n = 0;
        for (int p = 0; p < kit::LayerSize; ++p) n += kit::mapLayer(FrameLayer)[p] == colour;
        return n;
    }

    std::unique_ptr<LevelData> data;
    AnimationCounters clock;
};

TEST_F(ObjectViewTest, ShapesSitAtTheirCellsAndSkipBoxesAtTheScreenEdge) {
    drawObject(*data, clock, ObjectViewUse::EditField, 32, 48, 1, false);
    EXPECT_EQ(at(32, 48), 1);
    EXPECT_EQ(at(47, 63), 1);
    EXPECT_EQ(count(1), 256);
    kit::clearLayer(FrameLayer);
    // A cell at x 0 (or y 0) draws no box; its line is clipped, not skipped.
    drawObject(*data, clock, ObjectViewUse::EditField, 0, 20, 2, false);
    drawObject(*data, clock, ObjectViewUse::EditField, 40, 0, 25, false);
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(at(0, 20), 2);
    EXPECT_EQ(at(15, 20), 2);
    EXPECT_EQ(count(2), 16);
}

TEST_F(ObjectViewTest, PicturesComeFromThePagesTransparently) {
    kit::mapLayer(FrameLayer)[100 * 320 + 100] = 9;
    drawObject(*data, clock, ObjectViewUse::EditField, 100, 100, 98, false);
    EXPECT_EQ(at(100, 100), 9); // colour 0 of the picture leaves the frame
    EXPECT_EQ(at(100, 101), 77);
    EXPECT_EQ(at(115, 115), 77);
    EXPECT_EQ(at(116, 115), 0);
}

TEST_F(ObjectViewTest, TheViewScrollsByPixelsAndShowsTheCellLeftOfIt) {
    objectCell(data->objectMap, 4, 2) = 1;
    objectCell(data->objectMap, 3, 2) = 98;
    ObjectViewPlace place;
    place.viewX = 4 * 16 + 5; // column 4 is the first, shifted 5 pixels left
    place.viewY = 2 * 16;
    drawObjectView(*data, clock, ObjectViewUse::EditField, place);
    EXPECT_EQ(at(11, 16), 1);
    EXPECT_EQ(at(26, 31), 1);
    EXPECT_EQ(at(27, 31), 0);
    // Column 3 starts at x -5: its picture is clipped at the screen's left edge.
    EXPECT_EQ(at(0, 20), 77);
    EXPECT_EQ(at(10, 20), 77);
    kit::clearLayer(FrameLayer);
    drawObjectView(*data, clock, ObjectViewUse::Preview, place);
    EXPECT_EQ(count(1), 0); // shapes are not previewed
    EXPECT_EQ(at(0, 20), 77);
}

TEST_F(ObjectViewTest, MarkersStayInsideThePlacesClipBox) {
    objectCell(data->objectMap, 17, 9) = 224; // a 32 x 32 outline from (288, 160)
    objectCell(data->objectMap, 0, 0) = 1;
    ObjectViewPlace place;
    place.clipX1 = 20;
    place.clipY1 = 16;
    place.clipX2 = 303;
    place.clipY2 = 175;
    drawObjectView(*data, clock, ObjectViewUse::EditField, place);
    EXPECT_EQ(at(288, 160), 6);
    EXPECT_EQ(at(303, 160), 6);
    EXPECT_EQ(at(304, 160), 0);
    EXPECT_EQ(at(288, 175), 6);
    EXPECT_EQ(at(288, 176), 0);
    EXPECT_EQ(at(19, 20), 0); // the box of cell (0, 0) is cut at x 20
    EXPECT_EQ(at(20, 20), 1);
    // Drawing with the default place afterwards is clipped by the whole screen only.
    drawObject(*data, clock, ObjectViewUse::EditField, 300, 180, 224, false);
    EXPECT_EQ(at(319, 180), 6);
}

} // namespace
} // namespace level
