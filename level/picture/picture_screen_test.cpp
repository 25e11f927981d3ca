#include <gtest/gtest.h>

#include <memory>

#include "kit/kit.h"
#include "level/controls/drawing.h"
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
            sprite[0] = 16 * 8, sprite[1] = 0, sprite[2] = 16, sprite[3] = 0;
        }
        EditorState& state = editor->data.editorState;
        for (int picture : {0, 1}) {
            state[EditedPicture] = int16_t(picture);
            pictureWord(state, ZoomWord) = 3;
            pictureWord(state, PreviousZoomWord) = 3;
            pictureWord(state, ExtentXWord) = 29;
            pictureWord(state, ExtentYWord) = 13;
        }
        state[EditedPicture] = 0;
    }
    void TearDown() override { kit::close(); }
    static int frame(int x, int y) { return kit::getByte(FrameLayer, x, y); }
    // The middle of the screen square of picture pixel (x, y).
    static int shown(int x, int y) { return frame(20 + 8 * x, 20 + 8 * y); }

    std::unique_ptr<Editor> editor;
};

TEST_F(PictureScreenTest, SelectionOutlineCrawlsOnePixelEveryFourPasses) {
    EditorState& state = editor->data.editorState;
    pictureWord(state, ToolWord) = SelectTool;
    pictureWord(state, SelectionX2Word) = 9;
    pictureWord(state, SelectionY2Word) = 5;
    struct Case {
        int animTick;
        bool at1, at3; // top side pixels x 1 and 3
    };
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
    state[EditedPicture] = 1;
    kit::mapLayer(TileSetLayer)[2] = 150;
    drawPictureEditor(*editor);
    EXPECT_EQ(shown(2, 0), 150);
    EXPECT_EQ(frame(20, 148), 128);  // the grid's first colour
    EXPECT_EQ(frame(140, 172), 191); // and its last
    EXPECT_EQ(frame(4, 52), 33);     // tile set pressed
    EXPECT_EQ(frame(4, 36), 30);     // background not
    state[EditedPicture] = 0;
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
    EXPECT_EQ(frame(319, 191), 77);
    EXPECT_EQ(frame(0, 192), 0);
    EXPECT_EQ(frame(319, 199), 0);
}

TEST_F(PictureScreenTest, ToolPreviewsWhileTheWindowIsActive) {
    EditorState& state = editor->data.editorState;
    pictureWord(state, ToolWord) = FilledBoxTool;
    editor->data.pictureEditing.anchor = {1, 1};
    editor->data.pictureEditing.point = {4, 3};
    drawPictureEditor(*editor);
    EXPECT_EQ(shown(1, 1), 0);
    editor->ids.active = 1;
    drawPictureEditor(*editor);
    EXPECT_EQ(shown(1, 1), 224); // the rectangle's sides only
    EXPECT_EQ(shown(4, 2), 224);
    EXPECT_EQ(shown(2, 2), 0);
    EXPECT_EQ(kit::mapLayer(BackgroundLayer)[1 + 320], 0); // the picture is not touched
}

} // namespace
} // namespace level
