/*
 * Draws the picture editor's screen from a prepared state and checks single pixels of FrameLayer
 * against expected colours. The first fixture calls the drawing step alone and fills each button
 * sprite with its own slot number, so the colour found on a button names the slot that was drawn.
 * The second fixture runs the input step before the drawing, because the tooltips depend on the
 * hot control that the input step finds, and reads the texts back from the layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/controls/test_text.h"
#include "level/picture/picture_controls.h"
#include "level/picture/picture_editor.h"
#include "level/picture/picture_settings.h"

namespace level {
namespace {

// The drawing step alone, at zoom 8 x 8 from the picture's corner: picture pixel (x, y) fills
// the screen square (16 + 8x .. 23 + 8x, 16 + 8y .. 23 + 8y).
class PictureScreenTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        editor = std::make_unique<Editor>();
        // Button slot n is a 16 x 16 block of colour n.
        for (size_t n = 0; n < editor->data.buttonSprites.size(); ++n) {
            SpriteBlock& sprite = editor->data.buttonSprites[n];
            sprite.fill(uint8_t(n));
            // The first four bytes are the block's header, two 16-bit numbers with the low byte
            // first: the width times 8 and the height. They are set after the fill, which has also
            // written over them; the pixels start at index 4.
            sprite[0] = 16 * 8, sprite[1] = 0, sprite[2] = 16, sprite[3] = 0;
        }
        EditorState& state = editor->data.editorState;
        for (PictureSettings& picture : state.pictures) {
            picture.zoom = 3;
            picture.previousZoom = 3;
            // The offset of the last visible pixel at 8 x 8: 240 / 8 - 1 = 29 across and 112 / 8 -
            // 1 = 13 down.
            picture.extentX = 29;
            picture.extentY = 13;
        }
        state.editedPicture = EditedPicture::Background;
    }
    void TearDown() override { kit::close(); }
    static int frame(int x, int y) { return kit::getByte(FrameLayer, x, y); }
    // The middle of the screen square of picture pixel (x, y).
    static int shown(int x, int y) { return frame(20 + 8 * x, 20 + 8 * y); }

    std::unique_ptr<Editor> editor;
};

TEST_F(PictureScreenTest, SelectionOutlineCrawlsOnePixelEveryFourPasses) {
    EditorState& state = editor->data.editorState;
    editedSettings(state).tool = SelectTool;
    editedSettings(state).selectionX2 = 9;
    editedSettings(state).selectionY2 = 5;
    struct Case {
        int animTick;
        bool at1, at3; // top side pixels x 1 and 3
    };
    // Ticks 3 and 4 stand on either side of a step. Ticks 16 and 20 come one full round after 0
    // and 4 and must show the same dots; of these ticks only 8 lights pixel 2.
    for (const Case c : {Case{0, false, true}, Case{3, false, true}, Case{4, true, false},
                         Case{8, false, false}, Case{16, false, true}, Case{20, true, false}}) {
        editor->animation.animTick = c.animTick;
        kit::clearLayer(FrameLayer);
        drawPictureEditor(*editor);
        EXPECT_EQ(shown(1, 0) == 224, c.at1) << "tick " << c.animTick;
        EXPECT_EQ(shown(3, 0) == 224, c.at3) << "tick " << c.animTick;
        EXPECT_EQ(shown(2, 0) == 224, c.animTick % 16 == 8) << "tick " << c.animTick;
    }
}

TEST_F(PictureScreenTest, TileSetShowsItsColoursAndItsButtonPressed) {
    EditorState& state = editor->data.editorState;
    state.editedPicture = EditedPicture::TileSet;
    kit::mapLayer(TileSetLayer)[2] = 150;
    drawPictureEditor(*editor);
    EXPECT_EQ(shown(2, 0), 150);
    EXPECT_EQ(frame(20, 148), 128);  // the grid's first colour
    // Column 15 of row 3: 128 + 15 + 16 * 3 = 191.
    EXPECT_EQ(frame(140, 172), 191); // and its last
    // The tile set button uses slots 32 and 33 and the background button 30 and 31, the odd one
    // being the pressed look. Switching back below must swap both, and the window must show the
    // other layer, which is still all 0.
    EXPECT_EQ(frame(4, 52), 33);     // tile set pressed
    EXPECT_EQ(frame(4, 36), 30);     // background not
    state.editedPicture = EditedPicture::Background;
    drawPictureEditor(*editor);
    EXPECT_EQ(shown(2, 0), 0);
    EXPECT_EQ(frame(20, 148), 64);
    EXPECT_EQ(frame(4, 52), 32);
    EXPECT_EQ(frame(4, 36), 31);
}

TEST_F(PictureScreenTest, FullScreenViewIsThePictureWithBlackBottomRows) {
    std::fill_n(kit::mapLayer(BackgroundLayer), kit::LayerSize, uint8_t(77));
    editor->viewOutput = true;
    drawPictureEditor(*editor);
    EXPECT_EQ(frame(0, 0), 77);
    // The picture is shown down to row 191; the black band takes the last 8 of the 200 rows.
    EXPECT_EQ(frame(319, 191), 77);
    EXPECT_EQ(frame(0, 192), 0);
    EXPECT_EQ(frame(319, 199), 0);
}

TEST_F(PictureScreenTest, ToolPreviewsWhileTheWindowIsActive) {
    EditorState& state = editor->data.editorState;
    editedSettings(state).tool = FilledBoxTool;
    editor->data.pictureEditing.anchor = {1, 1};
    editor->data.pictureEditing.point = {4, 3};
    drawPictureEditor(*editor);
    EXPECT_EQ(shown(1, 1), 0);
    // This is the id of the window, which drawPreview wants active. Without it the same tool and
    // points drew nothing above.
    editor->ids.active = 1;
    drawPictureEditor(*editor);
    EXPECT_EQ(shown(1, 1), 224); // the rectangle's sides only
    EXPECT_EQ(shown(4, 2), 224);
    EXPECT_EQ(shown(2, 2), 0);
    EXPECT_EQ(kit::mapLayer(BackgroundLayer)[1 + 320], 0); // the picture is not touched
}

TEST_F(PictureScreenTest, PanelsShowTheChosenZoomSizeColoursToolsAndThePressedArrow) {
    // Arrow icon a is an 8 x 8 block of colour 100 + a.
    for (size_t a = 0; a < editor->data.arrowIcons.size(); ++a) {
        IconBlock& icon = editor->data.arrowIcons[a];
        icon.fill(uint8_t(100 + a));
        // The header is written after the fill here too: 8 pixels wide, times 8, and 8 high.
        icon[0] = 8 * 8, icon[1] = 0, icon[2] = 8, icon[3] = 0;
    }
    EditorState& state = editor->data.editorState;
    editedSettings(state).size = 2;
    editedSettings(state).currentColour = 100;
    editor->markedColour = 70;
    editedSettings(state).tool = FirstDitherTool + 1;
    // Both ids are needed for the pressed look. The arrow's neighbour, right by 1, is checked as
    // well and has to stay normal.
    editor->ids.active = editor->ids.modeHot = OriginRightId + 1; // "right by 2" held
    drawPictureEditor(*editor);
    // The rows follow from the titles at 17 and 65: zoom 3 fills 17 + 7 + 30 = 54 to 63 and size 2
    // fills 65 + 7 + 20 = 92 to 101. Their outermost pixels are 224 and the inside is 226.
    // Unpressed arrows show 100 plus their icon number, and the held one shows 1 more.
    const struct {
        const char* what;
        int x, y, colour;
    } cases[] = {
        {"zoom 8 x 8 row", 272, 54, 224},
        {"its inside", 300, 60, 226},
        {"zoom 1 x 1 row", 272, 24, 0},
        {"size 4 x 4 row", 303, 101, 224},
        {"its inside", 280, 96, 226},
        {"right panel", 300, 115, 0},
        {"lower panel", 258, 162, 1},
        {"inner ring", 256, 60, 7},
        {"second ring", 257, 60, 8},
        {"outer ring", 263, 60, 8},
        {"window ring", 100, 128, 7},
        {"arrow ring", 100, 143, 7},
        {"arrow ring 1", 100, 142, 8},
        {"current colour", 47, 159, 224},
        {"marked colour", 63, 143, 226},
        {"pen 0, marked", 272, 145, 70},
        {"pen 0, current", 273, 145, 100},
        {"pen 1, current", 281, 145, 100},
        {"pen 1, marked", 282, 145, 70},
        {"pen 3", 297, 150, 70},
        {"chosen pen", 280, 144, 226},
        {"chosen pen", 287, 159, 226},
        {"pen tool", 150, 150, 10},
        {"paint tool", 262, 150, 24},
        {"scroll right", 150, 168, 34},
        {"select", 246, 168, 46},
        {"right by 1", 218, 134, ArrowRight + 100},
        {"right by 2", 226, 134, ArrowRight + 101},
        {"left by 4", 26, 134, ArrowLeft + 100},
        {"down by 4", 262, 114, ArrowDown + 100},
    };
    for (const auto& c : cases) EXPECT_EQ(frame(c.x, c.y), c.colour) << c.what;
    editedSettings(state).tool = SelectTool;
    drawPictureEditor(*editor);
    EXPECT_EQ(frame(246, 168), 47);
    EXPECT_EQ(frame(280, 144), 100); // no pen chosen: its pattern, no outline
    // The paint tool is button 7, so its slots are 10 + 2 * 7 = 24 and, while chosen, 25.
    editedSettings(state).tool = PaintTool;
    drawPictureEditor(*editor);
    EXPECT_EQ(frame(262, 150), 25);
}

TEST_F(PictureScreenTest, PastePreviewOverTheWindowOnly) {
    EditorState& state = editor->data.editorState;
    PictureEditing& picture = editor->data.pictureEditing;
    editedSettings(state).tool = PasteTool;
    editedSettings(state).currentColour = 100;
    picture.clipboardFilled = true;
    picture.point = {3, 2};
    // A 2 x 1 clipboard: colour 0 (left out when put), then 90.
    uint8_t* clip = editor->data.pictureClipboard.data();
    clip[0] = 2 * 8, clip[1] = 0, clip[2] = 1, clip[3] = 0, clip[4] = 0, clip[5] = 90;
    // The pointer stands on picture pixel (3, 2), but here it only decides whether the preview is
    // shown. No input step runs in this test, so the position of the block comes from the point
    // set by hand above.
    editor->input.pointerX = 16 + 8 * 3 + 4;
    editor->input.pointerY = 16 + 8 * 2 + 4;
    struct Case {
        const char* what;
        int pasteMode, zoomStep, pointerX, at3, at4;
    };
    // The block covers (3, 2) with colour 0 and (4, 2) with 90. Solid mode fills both with 100
    // first, so the 0 shows as 100; transparent mode leaves the picture's 0 there. A zoom step
    // other than 0, or a pointer at x 256, one past the window's last column, hides the whole
    // preview.
    const Case cases[] = {
        {"solid", SolidPaste, 0, 44, 100, 90},
        {"transparent", TransparentPaste, 0, 44, 0, 90},
        {"while zooming", SolidPaste, 5, 44, 0, 0},
        {"pointer off the window", SolidPaste, 0, 256, 0, 0},
    };
    for (const Case& c : cases) {
        editedSettings(state).pasteMode = int16_t(c.pasteMode);
        picture.zoomStep = c.zoomStep;
        editor->input.pointerX = c.pointerX;
        drawPictureEditor(*editor);
        EXPECT_EQ(shown(3, 2), c.at3) << c.what;
        EXPECT_EQ(shown(4, 2), c.at4) << c.what;
    }
    EXPECT_EQ(std::count(kit::mapLayer(BackgroundLayer),
                         kit::mapLayer(BackgroundLayer) + kit::LayerSize, uint8_t(0)),
              kit::LayerSize); // the picture is not touched
}

TEST_F(PictureScreenTest, ButtonsShowTheirPressedSlotWhileHotAndActive) {
    // The test sprites are 16 rows high, but copy, paste and undo stand only 8 rows apart and each
    // covers the lower half of the one before. They are therefore read 2 rows below their top
    // edge, where the later ones do not reach.
    const struct {
        int id, x, y, normal;
    } buttons[] = {
        {CopyId, 274, 122, 0},       {PasteId, 274, 130, 2}, {ClearIntoGridId, 266, 170, 4},
        {ViewOutputId, 122, 134, 6}, {UndoId, 274, 138, 8},
    };
    for (const auto& b : buttons) {
        editor->ids.active = editor->ids.modeHot = 0;
        drawPictureEditor(*editor);
        EXPECT_EQ(frame(b.x, b.y), b.normal) << b.id;
        editor->ids.active = editor->ids.modeHot = b.id;
        drawPictureEditor(*editor);
        EXPECT_EQ(frame(b.x, b.y), b.normal + 1) << b.id;
        editor->ids.modeHot = 0; // pressed but no longer hot: drawn normal
        drawPictureEditor(*editor);
        EXPECT_EQ(frame(b.x, b.y), b.normal) << b.id;
    }
    EditorState& state = editor->data.editorState;
    editedSettings(state).pasteMode = SolidPaste;
    drawPictureEditor(*editor);
    // Solid uses slots 26 and 27 and transparent 28 and 29. The chosen mode has the odd slot
    // whatever the pointer does, so no ids are set here.
    EXPECT_EQ(frame(2, 82), 27);
    EXPECT_EQ(frame(2, 98), 28);
    editedSettings(state).pasteMode = TransparentPaste;
    drawPictureEditor(*editor);
    EXPECT_EQ(frame(2, 82), 26);
    EXPECT_EQ(frame(2, 98), 29);
}

// The texts of the screen, read back through the code font after whole passes of the mode
// (input, then drawing) at zoom 1 x 1 from the picture's corner.
class PictureTexts : public test::GameFolder {
  protected:
    void SetUp() override {
        test::GameFolder::SetUp();
        ASSERT_EQ(test::loadCodeFont(), 0);
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        editor = std::make_unique<Editor>();
        EditorState& state = editor->data.editorState;
        state.mode = EditorMode::PictureEditor;
        editedSettings(state).extentX = 239;
        editedSettings(state).extentY = 111;
    }
    // The button state is given directly and not worked out from the last pass, so a test has to
    // pass ButtonPressed before ButtonHeld itself. modeHot is cleared before the input step so
    // that an old tooltip cannot stay. The layer is cleared before drawing so that texts of the
    // last pass are not read again.
    void pass(int x, int y, int left = ButtonUp) {
        editor->input.pointerX = x;
        editor->input.pointerY = y;
        editor->input.left = left;
        if (left == ButtonUp) editor->ids.active = 0;
        editor->ids.modeHot = 0;
        pictureEditorInput(*editor);
        kit::clearLayer(FrameLayer);
        drawPictureEditor(*editor);
    }
    // Tip and coordinates are drawn at the same place and differ only in colour, 60 against 6, so
    // each reader picks up its own kind alone.
    static std::string tooltip() { return test::readText(162, 184, 60); }
    static std::string status() { return test::readText(162, 184, 6); }

    std::unique_ptr<Editor> editor;
};

TEST_F(PictureTexts, StatusLineShowsTheHotControlsTooltip) {
    struct Case {
        int x, y;
        const char* text;
    };
    // Some points sit on the last pixel of an area to check its edge: (103, 199) is the corner of
    // the second blue down arrow and (303, 159) that of the fourth dithering pen.
    const Case cases[] = {
        {280, 30, "Zoom in/out of picture"},
        {280, 100, "Size of tools' output"},
        {262, 26, ""}, // the scroll arrows have none
        {250, 136, ""},
        {130, 135, "View output!"},
        {4, 40, "Edit background"},
        {4, 56, "Edit tile set"},
        {4, 88, "Solid put mode"},
        {4, 100, "Transparent put mode"},
        {10, 146, "Choose color for picture"},
        {140, 172, "Choose color for picture"},
        {26, 186, "Edit RGB values of color"},
        {103, 199, "Edit RGB values of color"},
        {248, 168, "SELECT Tool"},
        {280, 124, "Copy selection to clipboard"},
        {280, 132, "Paste selected from clipboard"},
        {280, 140, "Undo last change"},
        {280, 168, "Clear picture into grid"},
        {272, 150, "Dithering pen for drawing"},
        {303, 159, "Dithering pen for drawing"},
        {8, 120, ""}, // no control
    };
    for (const Case& c : cases) {
        pass(c.x, c.y);
        EXPECT_EQ(tooltip(), c.text) << c.x << ", " << c.y;
        EXPECT_EQ(status(), "") << c.x << ", " << c.y;
    }
    const char* tools[] = {"Drawing (Pen)",      "Drawing (Line)",   "Drawing (Box)",
                           "Drawing (Box-Fill)", "Drawing (Circle)", "Drawing (Circle-Fill)",
                           "Drawing (Spray)",    "Drawing (Paint)"};
    for (int k = 0; k < 8; ++k) {
        // Buttons are 16 pixels apart from x 144, so this lands 6 pixels inside button k. The
        // operations below use the same columns one row further down.
        pass(150 + 16 * k, 150);
        EXPECT_EQ(tooltip(), tools[k]) << k;
    }
    const char* operations[] = {"Scroll selection Right", "Scroll selection Down",
                                "Scroll selection Left",  "Scroll selection Up",
                                "Mirror selection",       "Flip selection"};
    for (int k = 0; k < 6; ++k) {
        pass(150 + 16 * k, 170);
        EXPECT_EQ(tooltip(), operations[k]) << k;
    }
}

TEST_F(PictureTexts, StatusLineShowsAnchorAndPointerOverTheWindow) {
    pass(100, 80);
    EXPECT_EQ(status(), "(0, 0)-(84, 64)");
    EXPECT_EQ(tooltip(), "");
    editedSettings(editor->data.editorState).tool = SelectTool;
    // The press sets the anchor to (50 - 16, 40 - 16) = (34, 24). The held pass then moves only
    // the second point, to the window's last pixel (239, 111).
    pass(50, 40, ButtonPressed);
    pass(255, 127, ButtonHeld);
    EXPECT_EQ(status(), "(34, 24)-(239, 111)");
    pass(256, 127, ButtonHeld); // off the window: no coordinates
    EXPECT_EQ(status(), "");
}

TEST_F(PictureTexts, ZoomSizeAndColourPanelTexts) {
    // Three different values, so that a component shown in the wrong column would fail the checks.
    setColour(editor->data.basePalette, 100, 12, 34, 56);
    editedSettings(editor->data.editorState).currentColour = 100;
    pass(8, 120);
    EXPECT_EQ(test::readText(276, 17, 55), "Zoom:");
    EXPECT_EQ(test::readText(276, 65, 55), "Size:");
    const char* labels[] = {"1 x 1", "2 x 2", "4 x 4", "8 x 8"};
    for (int i = 0; i < 4; ++i) {
        // Labels start 9 rows below their title, 17 + 9 = 26 and 65 + 9 = 74, and follow every 10
        // rows.
        EXPECT_EQ(test::readText(275, 26 + 10 * i, 6), labels[i]) << i;
        EXPECT_EQ(test::readText(275, 74 + 10 * i, 6), labels[i]) << i;
    }
    EXPECT_EQ(test::readText(16, 192, 22), "R");
    // Green's texts are drawn in colour 0 on a light shadow, so they are read back with 0 where
    // red and blue need 22.
    EXPECT_EQ(test::readText(48, 192, 0), "G");
    EXPECT_EQ(test::readText(80, 192, 22), "B");
    EXPECT_EQ(test::readText(24, 177, 22), "12");
    EXPECT_EQ(test::readText(56, 177, 0), "34");
    EXPECT_EQ(test::readText(88, 177, 22), "56");
    EXPECT_EQ(test::readText(120, 177, 6), "100");
}

} // namespace
} // namespace level
