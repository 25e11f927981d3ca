#include "level/preview/preview_mode.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/controls/test_input.h"
#include "level/controls/test_text.h"
#include "level/data/test_world.h"
#include "level/preview/sector_view.h"

namespace level {
namespace {

class PreviewModeTest : public testing::Test {
  protected:
    void SetUp() override {
        editor = std::make_unique<Editor>();
        LevelData& data = editor->data;
        data.cosTable[0] = 1024;
        data.settings.sectorsAcross = 2;
        data.settings.sectorsDown = 1;
        data.editorState.currentWorld = 0;
        data.settings.sectorX = 4; // demo 1
        data.settings.sectorY = 5;
    }
    void TearDown() override {
        if (kit::isOpen()) kit::close();
    }
    // One pass of the mode's input with the pointer at (x, y); the shell clears the hot id
    // every pass and the active id while the left button is up.
    void pass(int x, int y, int left, int right) {
        test::setPassInput(*editor, "", left, x, y, false);
        editor->input.right = right;
        previewModeInput(*editor);
    }
    int previewX() const { return editor->data.editorState.previewX; }
    std::unique_ptr<Editor> editor;
};

TEST_F(PreviewModeTest, TheViewMovesOnlyWhileTheLeftButtonHoldsOnTheField) {
    pass(303, 96, ButtonPressed, ButtonUp);
    EXPECT_EQ(editor->ids.modeHot, PreviewFieldId);
    EXPECT_EQ(editor->ids.active, PreviewFieldId);
    EXPECT_EQ(previewX(), 143);
    pass(303, 96, ButtonHeld, ButtonUp);
    EXPECT_EQ(previewX(), 286);
    pass(310, 96, ButtonHeld, ButtonUp); // off the field: not hot, no move
    EXPECT_EQ(previewX(), 286);
    pass(303, 96, ButtonUp, ButtonUp);
    EXPECT_EQ(previewX(), 286);
    pass(303, 180, ButtonPressed, ButtonUp); // a press below the field does not start a drag
    pass(303, 96, ButtonHeld, ButtonUp);
    EXPECT_EQ(previewX(), 286);
    EXPECT_FALSE(editor->data.unsavedChanges); // the view is no level data
}

TEST_F(PreviewModeTest, RightClickSetsTheDemoStartInDemoLevelsOnly) {
    editor->data.editorState.previewX = 16 * 40; // view at pixel 40
    pass(60, 70, ButtonUp, ButtonPressed);
    // (40 + 60) AND 0x7FF0 = 96, 70 AND 0x7FF0 = 64: map cell (5, 3)
    EXPECT_EQ(demoStart(editor->data.demoVariables, 1).x, 96);
    EXPECT_EQ(demoStart(editor->data.demoVariables, 1).y, 64);
    EXPECT_TRUE(editor->data.unsavedChanges);
    editor->data.unsavedChanges = false;
    pass(100, 100, ButtonUp, ButtonHeld); // held: only the first pass counts
    EXPECT_EQ(demoStart(editor->data.demoVariables, 1).x, 96);
    pass(100, 180, ButtonUp, ButtonPressed); // not on the field
    EXPECT_EQ(demoStart(editor->data.demoVariables, 1).x, 96);
    editor->data.settings.sectorX = 10; // outside the demo levels
    pass(100, 100, ButtonUp, ButtonPressed);
    for (int k = 0; k < Demos; ++k)
        EXPECT_EQ(demoStart(editor->data.demoVariables, k).x, k == 1 ? 96 : 0) << k;
    EXPECT_FALSE(editor->data.unsavedChanges);
}

TEST_F(PreviewModeTest, ShowingBackGFoldsTheDepthAndCountsAsAChange) {
    ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
    ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
    LevelSettings& s = editor->data.settings;
    s.secondLayer.mode = BackSecondLayer;
    s.secondLayer.depth = 8;
    drawPreviewMode(*editor);
    EXPECT_EQ(s.secondLayer.depth, 8);
    EXPECT_FALSE(editor->data.unsavedChanges);
    s.secondLayer.depth = 20;
    drawPreviewMode(*editor);
    EXPECT_EQ(s.secondLayer.depth, 3);
    EXPECT_TRUE(editor->data.unsavedChanges);
    editor->data.unsavedChanges = false;
    s.secondLayer.mode = FrontSecondLayer; // in front the depth is 16..255 and stays
    s.secondLayer.depth = 20;
    drawPreviewMode(*editor);
    EXPECT_EQ(s.secondLayer.depth, 20);
    EXPECT_FALSE(editor->data.unsavedChanges);
}

class PreviewScreen : public test::GameFolder {};

TEST_F(PreviewScreen, TitleHintAndTheDemoLineOnlyInDemoLevels) {
    ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
    ASSERT_EQ(test::loadCodeFont(), 0);
    auto editor = std::make_unique<Editor>();
    LevelData& data = editor->data;
    data.settings.sectorsAcross = 1;
    data.settings.sectorsDown = 1;
    data.settings.sectorX = 9; // the last demo level
    data.settings.sectorY = 4;
    drawPreviewMode(*editor);
    EXPECT_EQ(test::readText(40, 176, 22), "PREVIEW OF SECTOR");
    EXPECT_EQ(test::readText(40, 184, 55), "(Drag mouse w/ left button on field to scroll)");
    EXPECT_EQ(test::readText(40, 192, 55), "(Right-click for Mira's DEMO coordinates)");
    data.settings.sectorY = 6;
    kit::clearLayer(FrameLayer);
    drawPreviewMode(*editor);
    EXPECT_EQ(test::readText(40, 184, 55), "(Drag mouse w/ left button on field to scroll)");
    EXPECT_EQ(test::readText(40, 192, 55), "");
}

} // namespace
} // namespace level
