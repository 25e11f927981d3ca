/*
 * Draws the toolbar into an empty frame layer and traces its pixels back to the source pages. The
 * fixture fills both pages by formula, so an expected value is the formula at the source position.
 * Each test sets the mode or the exit state, draws, and probes cells.
 */
#include "level/shell/toolbar.h"

#include <gtest/gtest.h>

#include <memory>

#include "level/controls/drawing.h"
#include "level/data/test_world.h"

namespace level {
namespace {

// Page A and the save-data page filled so that every pixel tells where it came from.
class Toolbar : public test::GameFolder {
  protected:
    void SetUp() override {
        test::GameFolder::SetUp();
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                kit::setByte(interfacePageLayer('A'), x, y, pageA(x, y));
                kit::setByte(SaveDataLayer, x, y, pageP(x, y));
            }
        }
        editor = std::make_unique<Editor>();
        kit::clearLayer(FrameLayer);
    }
    // Both formulas give at least 1, so 0 in the frame means nothing was drawn. Nearby images
    // differ: (256, 168) gives 38 and (256, 184) gives 86.
    static int pageA(int x, int y) { return (x * 7 + y * 3) % 251 + 1; }
    static int pageP(int x, int y) { return (x * 5 + y * 11) % 241 + 1; }
    static int at(int x, int y) { return kit::getByte(FrameLayer, x, y); }

    std::unique_ptr<Editor> editor;
    Shell shell;
};

TEST_F(Toolbar, CellsShowTheirImagesTheCurrentModePressed) {
    editor->data.editorState.mode = EditorMode::PaletteEffects;
    drawToolbar(*editor, shell);
    // Stepping along the diagonal checks x and y together, from the first pixel of a cell to the
    // last.
    for (int d : {0, 9, 15}) {
        EXPECT_EQ(at(64 + d, d), pageP(240 + d, d)) << "mode 0, normal";
        EXPECT_EQ(at(96 + d, d), pageA(176 + d, 168 + d)) << "mode 1";
        EXPECT_EQ(at(160 + d, d), pageA(240 + d, 168 + d)) << "mode 5";
        EXPECT_EQ(at(176 + d, d), pageA(272 + d, 168 + d)) << "mode 6";
        EXPECT_EQ(at(192 + d, d), pageA(288 + d, 184 + d)) << "mode 7, pressed";
        EXPECT_EQ(at(208 + d, d), pageA(304 + d, 168 + d)) << "mode 8";
        EXPECT_EQ(at(240 + d, d), pageA(256 + d, 168 + d)) << "music, off";
    }
    EXPECT_EQ(at(264, 4), pageA(256, 16)) << "exit, normal";
    EXPECT_EQ(at(295, 11), pageA(287, 23));
    EXPECT_EQ(at(80, 8), 0) << "nothing between the cells";
    EXPECT_EQ(at(264, 12), 0) << "the exit button is 8 rows high";

    editor->data.editorState.mode = EditorMode::MasterSaveLoad;
    // Without clearing, pixels of the first drawing could pass for the second.
    kit::clearLayer(FrameLayer);
    drawToolbar(*editor, shell);
    EXPECT_EQ(at(64 + 3, 5), pageP(256 + 3, 5)) << "mode 0, pressed";
    EXPECT_EQ(at(192 + 3, 5), pageA(288 + 3, 168 + 5)) << "mode 7, normal again";
}

TEST_F(Toolbar, ExitButtonIsPressedWhileArmedAndHot) {
    shell.exitArmed = true;
    editor->ids.toolbarHot = ExitButtonId;
    drawToolbar(*editor, shell);
    EXPECT_EQ(at(264, 4), pageA(288, 16));
    EXPECT_EQ(at(295, 11), pageA(319, 23));
    editor->ids.toolbarHot = 0;
    // No clearing here: the normal image has to cover the whole pressed one.
    drawToolbar(*editor, shell);
    EXPECT_EQ(at(264, 4), pageA(256, 16)) << "armed, but the pointer is elsewhere";
}

} // namespace
} // namespace level
