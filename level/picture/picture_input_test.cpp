/*
 * Runs the picture editor's input step pass by pass, with set pointer positions, buttons and keys,
 * and checks what it leaves in the settings, the palettes, the change flag and the background
 * layer. Nothing is drawn on the screen. The Editor keeps its state from pass to pass, so a press,
 * a drag and a release have to come as separate passes and in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "kit/kit.h"
#include "level/picture/picture_controls.h"
#include "level/picture/picture_editor.h"
#include "level/picture/picture_settings.h"

namespace level {
namespace {

// Passes of the mode's input step alone, with the button states and ids moved as the pass
// moves them. Zoom 1x at origin (0, 0): screen (x, y) over the window is picture (x - 16,
// y - 16).
class PictureInputTest : public testing::Test {
  protected:
    // The extents are the offsets of the last visible pixel, so 239 and 111 cover the whole 240 x
    // 112 window. The fill 70 differs from the drawing colour 100, which tells drawn pixels from
    // untouched ones.
    void SetUp() override {
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        editor = std::make_unique<Editor>();
        EditorState& state = editor->data.editorState;
        state.mode = EditorMode::PictureEditor;
        editedSettings(state).currentColour = 100;
        editedSettings(state).extentX = 239;
        editedSettings(state).extentY = 111;
        std::fill_n(kit::mapLayer(BackgroundLayer), kit::LayerSize, uint8_t(70));
    }
    void TearDown() override { kit::close(); }

    // The order matters: the button states move first, the active id is dropped only when the left
    // button has reached ButtonUp, and modeHot is cleared so that the input step has to find the
    // hot control afresh. A key lasts for one pass, since the next pass without one empties it.
    void pass(int x, int y, bool left, bool right = false, const std::string& key = "") {
        InputState& input = editor->input;
        input.left = nextButtonState(input.left, left);
        input.right = nextButtonState(input.right, right);
        input.pointerX = x;
        input.pointerY = y;
        input.key = key;
        stepHoldCounter(input, left);
        if (input.left == ButtonUp) editor->ids.active = 0;
        editor->ids.modeHot = 0;
        pictureEditorInput(*editor);
    }
    void click(int x, int y) {
        pass(x, y, true);
        pass(x, y, false);
        pass(x, y, false);
    }
    PictureSettings& picture() { return editedSettings(editor->data.editorState); }
    static int at(int x, int y) { return kit::mapLayer(BackgroundLayer)[x + 320 * y]; }

    std::unique_ptr<Editor> editor;
};

TEST_F(PictureInputTest, UndoRestoresTheCopyOfTheLastPressEveryTime) {
    pass(40, 40, false);
    click(40, 40); // a pen dot at (24, 24)
    EXPECT_EQ(at(24, 24), 100);
    EXPECT_TRUE(editor->data.unsavedChanges);
    click(280, 140); // undo
    EXPECT_EQ(at(24, 24), 70);
    // The keys change the picture without a new undo copy: a second undo brings the same copy.
    picture().selectionX1 = 0, picture().selectionY1 = 0;
    picture().selectionX2 = 9, picture().selectionY2 = 9;
    pass(200, 150, false, false, "+");
    EXPECT_EQ(at(5, 5), 71);
    click(280, 140);
    EXPECT_EQ(at(5, 5), 70);
    EXPECT_EQ(at(24, 24), 70);
}

TEST_F(PictureInputTest, PasteIsRefusedBeforeTheFirstCopy) {
    click(280, 130);
    EXPECT_EQ(picture().tool, PenTool);
    picture().selectionX2 = 3, picture().selectionY2 = 2;
    click(280, 122); // copy
    click(280, 130);
    EXPECT_EQ(picture().tool, PasteTool);
    // A solid paste fills its rectangle with the current colour, then puts the block.
    picture().pasteMode = SolidPaste;
    kit::mapLayer(BackgroundLayer)[1] = 0; // left out of the block when it is put
    click(24, 24);                         // copy again, with the hole, then paste at (8, 8)
    EXPECT_EQ(at(8, 8), 70);
    click(280, 122);
    // The copy just made has the hole as its second pixel, so the solid fill of 100 shows at (101,
    // 100). The block is 4 x 3 because both ends of the selection count: it covers (100, 100) to
    // (103, 102), and (104, 100) keeps the picture's own 70.
    click(116, 116); // (100, 100)
    EXPECT_EQ(at(100, 100), 70);
    EXPECT_EQ(at(101, 100), 100);
    EXPECT_EQ(at(103, 102), 70);
    EXPECT_EQ(at(104, 100), 70);
}

// The background's colours start at 64. The right button takes 12 from picture pixel (30, 30) as
// it is, and the pass after that raises it to 64, the first colour of the grid.
TEST_F(PictureInputTest, AnInterfaceColourPickedIsRaisedOnTheNextPass) {
    kit::mapLayer(BackgroundLayer)[30 + 320 * 30] = 12;
    pass(46, 46, false);
    pass(46, 46, false, true);
    EXPECT_EQ(picture().currentColour, 12);
    EXPECT_EQ(editor->markedColour, 100);
    pass(46, 46, false, false);
    EXPECT_EQ(picture().currentColour, 64);
}

TEST_F(PictureInputTest, ALineReleasedOutsideTheWindowDrawsNothing) {
    picture().tool = LineTool;
    pass(20, 20, false);
    pass(20, 20, true);
    pass(60, 60, true);
    EXPECT_EQ(at(20, 20), 70); // nothing before the release
    // Row 150 is below the window, whose last row is 127. Holding there scrolls the view, and
    // letting go there drops the line, so the change flag stays clear.
    pass(60, 150, true);
    pass(60, 150, false);
    EXPECT_EQ(at(4, 4), 70);
    EXPECT_FALSE(editor->data.unsavedChanges);
    // The drag below the window moved the view down one row.
    EXPECT_EQ(picture().originY, 1);
    // With originY 1 the same screen points lie one row lower in the picture: (20, 20) is now (4,
    // 5) and (60, 60) is (44, 45).
    pass(20, 20, true);
    pass(60, 60, true);
    pass(60, 60, false);
    EXPECT_EQ(at(4, 5), 100);
    EXPECT_EQ(at(44, 45), 100);
}

TEST_F(PictureInputTest, ThePressThatEndsTheFullScreenViewDoesNothingElse) {
    click(130, 135);
    EXPECT_TRUE(editor->viewOutput);
    pass(40, 40, true); // would be a pen dot
    EXPECT_FALSE(editor->viewOutput);
    // The view is gone but the button is still down, so this checks that a held button is not
    // taken for a new press on the window.
    pass(40, 40, true);
    pass(40, 40, false);
    EXPECT_EQ(at(24, 24), 70);
}

TEST_F(PictureInputTest, SwitchingPicturesMovesTheMarkedColourAndTheGrid) {
    click(20, 150); // colour grid column 0, row 0: 64
    EXPECT_EQ(picture().currentColour, 64);
    EXPECT_EQ(editor->markedColour, 100);
    // The background's grid starts at 64 and the tile set's at 128, so the mark moves by 64 to
    // stay on the same cell: 100 becomes 164, and 100 again on the way back.
    click(8, 50); // edit the tile set
    EXPECT_EQ(editor->data.editorState.editedPicture, EditedPicture::TileSet);
    EXPECT_EQ(editor->markedColour, 164);
    click(8, 40); // back to the background
    EXPECT_EQ(editor->markedColour, 100);
    click(8, 50);
    click(30, 170); // column 1, row 3 of the tile set's colours
    EXPECT_EQ(picture().currentColour, 128 + 1 + 48);
}

TEST_F(PictureInputTest, ZoomPressesWhileTheZoomAnimatesAreIgnored) {
    pass(280, 36, true); // 2 x 2
    pass(280, 36, false);
    EXPECT_EQ(picture().zoom, 1);
    pass(280, 56, true); // 8 x 8 while it animates
    EXPECT_EQ(picture().zoom, 1);
    // The zoom setting is an index: 1 is 2 x 2 and 3 is 8 x 8. Seventy passes are enough for the
    // animation to end; extentX is then 240 / 2 - 1 = 119 and the next press counts.
    for (int n = 0; n < 70; ++n) pass(280, 56, false);
    EXPECT_EQ(picture().extentX, 119);
    pass(280, 56, true);
    EXPECT_EQ(picture().zoom, 3);
}

TEST_F(PictureInputTest, ArrowsRepeatOnTheClickPulse) {
    picture().originX = 50;
    picture().zoom = 3;
    picture().extentX = 29;
    picture().extentY = 13;
    pass(220, 135, true); // right by 1 on the first pass of the press
    EXPECT_EQ(picture().originX, 51);
    // The press was pass 1 and these are passes 2 to 39, which must leave the origin alone.
    for (int n = 0; n < 38; ++n) pass(220, 135, true);
    EXPECT_EQ(picture().originX, 51);
    pass(220, 135, true); // the 40th pass repeats
    EXPECT_EQ(picture().originX, 52);
    pass(220, 135, false);
    pass(26, 135, true); // left by 4
    EXPECT_EQ(picture().originX, 48);
}

TEST_F(PictureInputTest, RgbArrowsChangeBothPalettesButNeverColourZero) {
    // A colour takes three bytes, so the red of colour 100 is at 300 and its green at 301. Only
    // basePalette gets the starting values, so workPalette can match at the end only by taking the
    // new values over.
    setColour(editor->data.basePalette, 100, 60, 5, 0);
    pass(26, 186, true); // R + 10: clamped to 63
    pass(26, 186, false);
    pass(66, 194, true); // G - 1
    pass(66, 194, false);
    EXPECT_EQ(editor->data.basePalette[300], 63);
    EXPECT_EQ(editor->data.workPalette[300], 63);
    EXPECT_EQ(editor->data.basePalette[301], 4);
    EXPECT_EQ(editor->data.workPalette[301], 4);
    click(10, 146); // colour 0
    pass(26, 186, true);
    EXPECT_EQ(editor->data.basePalette[0], 0);
}

TEST_F(PictureInputTest, EveryChangeOfThePictureOrItsColoursMarksTheLevelChanged) {
    picture().selectionX2 = 9, picture().selectionY2 = 9;
    struct Case {
        const char* what;
        int tool, x, y;
        const char* key;
        bool changes;
    };
    const Case cases[] = {
        {"pen", PenTool, 40, 40, "", true},
        {"filled circle", FilledCircleTool, 40, 40, "", true},
        {"paint", PaintTool, 40, 40, "", true},
        {"dithering pen", FirstDitherTool + 2, 40, 40, "", true},
        {"scroll right", PenTool, 152, 168, "", true},
        {"scroll up", PenTool, 200, 168, "", true},
        {"mirror", PenTool, 216, 168, "", true},
        {"flip", PenTool, 232, 168, "", true},
        {"key R", PenTool, 8, 120, "r", true},
        {"key +", PenTool, 8, 120, "+", true},
        {"key -", PenTool, 8, 120, "_", true},
        {"undo", PenTool, 280, 140, "", true},
        {"clear into grid", PenTool, 280, 168, "", true},
        {"R + 10", PenTool, 26, 186, "", true},
        {"B - 1", PenTool, 100, 196, "", true},
        {"select", SelectTool, 40, 40, "", false},
        {"copy", PenTool, 280, 122, "", false},
        {"choose a tool", PenTool, 185, 150, "", false},
        {"choose a colour", PenTool, 20, 150, "", false},
        {"scroll the view", PenTool, 220, 135, "", false},
        {"view output", PenTool, 130, 135, "", false},
        {"another key", PenTool, 8, 120, "x", false},
    };
    for (const Case& c : cases) {
        editor->data.unsavedChanges = false;
        picture().tool = static_cast<int16_t>(c.tool);
        if (*c.key)
            pass(c.x, c.y, false, false, c.key);
        else
            click(c.x, c.y);
        EXPECT_EQ(editor->data.unsavedChanges, c.changes) << c.what;
        // The view output case leaves the full screen view on, where a press would only close it
        // and never reach its control.
        editor->viewOutput = false;
    }
}

TEST_F(PictureInputTest, SelectionButtonsScrollMirrorAndFlipOnePulseEach) {
    picture().selectionX2 = 2, picture().selectionY2 = 2;
    kit::mapLayer(BackgroundLayer)[0] = 1;
    struct Case {
        const char* what;
        int x; // the button's column at y 168
        int markX, markY;
    };
    const Case cases[] = {{"right", 152, 1, 0}, {"down", 168, 1, 1},   {"left", 184, 0, 1},
                          {"up", 200, 0, 0},    {"mirror", 216, 2, 0}, {"flip", 232, 2, 2}};
    // The cases build on each other. In the 3 x 3 selection the single 1 goes from (0, 0) to (1,
    // 0), (1, 1), (0, 1) and back to (0, 0); mirroring then turns x 0 into 2 and flipping turns y
    // 0 into 2. The count shows that no second 1 is left behind.
    for (const Case& c : cases) {
        click(c.x, 168);
        EXPECT_EQ(at(c.markX, c.markY), 1) << c.what;
        EXPECT_EQ(std::count(kit::mapLayer(BackgroundLayer),
                             kit::mapLayer(BackgroundLayer) + kit::LayerSize, uint8_t(1)),
                  1)
            << c.what;
    }
}

} // namespace
} // namespace level
