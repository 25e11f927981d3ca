/*
 * Checks the drawing helpers by reading single pixels back from the frame. The fixture allocates
 * and clears the frame layer before each test, so a pixel that nothing drew reads 0. Colours and
 * positions are written out as numbers, so a change to a helper's look has to be made here too.
 */
#include "level/controls/drawing.h"

#include <gtest/gtest.h>

#include "level/data/test_world.h"

namespace level {
namespace {

TEST(Drawing, ZeroPaddedNumbers) {
    EXPECT_EQ(zeroPadded(7, 3), "007");
    EXPECT_EQ(zeroPadded(49, 2), "49");
    // The width is a minimum: a longer number keeps all its digits.
    EXPECT_EQ(zeroPadded(1234, 2), "1234");
    EXPECT_EQ(zeroPadded(0, 1), "0");
}

class FrameDrawing : public test::GameFolder {
  protected:
    void SetUp() override {
        test::GameFolder::SetUp();
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        kit::clearLayer(FrameLayer);
    }
    static int at(int x, int y) { return kit::getByte(FrameLayer, x, y); }
};

TEST_F(FrameDrawing, BorderIsSixteenRingsAndEightStripes) {
    drawFrameBorder();
    for (int i = 0; i < 16; ++i) {
        const int colour = i % 2 == 0 ? 8 : 7;
        EXPECT_EQ(at(i, 100), colour) << i;
        EXPECT_EQ(at(319 - i, 100), colour) << i;
        EXPECT_EQ(at(160, i), colour) << i;
        EXPECT_EQ(at(160, 191 - i), colour) << i;
    }
    // The innermost ring is i = 15, so column 16 and row 191 - 16 = 175 are the first pixels
    // inside the border.
    EXPECT_EQ(at(16, 100), 0);
    EXPECT_EQ(at(160, 175), 0);
    for (int y = 192; y <= 199; ++y) {
        EXPECT_EQ(at(0, y), y % 2 == 1 ? 8 : 7) << y;
        EXPECT_EQ(at(319, y), y % 2 == 1 ? 8 : 7) << y;
    }
}

TEST_F(FrameDrawing, GridFollowsTheScrollPositionOnlyWhenShown) {
    EditorState state{};
    drawGrid(state);
    EXPECT_EQ(at(16, 15), 0) << "GridShown off";
    state.gridShown = true;
    state.scrollX = 35; // 3 pixels into a tile
    // One whole tile, so the rows do not shift, while the columns move left by 35 mod 16 = 3.
    state.scrollY = 16;
    drawGrid(state);
    EXPECT_EQ(at(13, 100), 224); // left edge of the first column square: 16 - 3
    EXPECT_EQ(at(28, 100), 224); // its right edge
    EXPECT_EQ(at(20, 100), 0);
    EXPECT_EQ(at(100, 15), 224);  // the column squares' top
    EXPECT_EQ(at(100, 176), 224); // and bottom
    EXPECT_EQ(at(100, 16), 224);  // a row square's top: sy = 0
    EXPECT_EQ(at(100, 20), 0);
}

TEST_F(FrameDrawing, PushButtonPressedSwapsItsEdgesAndMovesItsText) {
    // With no glyphs loaded the text is 0 pixels wide: the button spans x .. x + 16.
    for (const bool pressed : {false, true}) {
        // Without this the second round would still see pixels of the first.
        kit::clearLayer(FrameLayer);
        drawPushButton("", 40, 50, pressed);
        const int light = pressed ? 7 : 23;
        const int dark = pressed ? 23 : 7;
        EXPECT_EQ(at(48, 50), light) << pressed; // top
        EXPECT_EQ(at(40, 55), light) << pressed; // left
        EXPECT_EQ(at(48, 59), dark) << pressed;  // bottom
        EXPECT_EQ(at(56, 55), dark) << pressed;  // right
        EXPECT_EQ(at(48, 55), 4) << pressed;     // face
        // The button covers x 40..56 and y 50..59; these two points lie just outside it.
        EXPECT_EQ(at(57, 55), 0) << pressed;
        EXPECT_EQ(at(48, 60), 0) << pressed;
    }
}

TEST_F(FrameDrawing, ShadowTextDrawsTheShadowOneDownAndRight) {
    std::vector<uint8_t> font = test::fontBytes();
    font['I' * 8 + 0] = 0x80; // one pixel, top left
    test::writeFile(folder / "F.FNT", font);
    ASSERT_EQ(kit::loadFont("F.FNT"), 0);
    shadowText("I", 10, 20, 6, 4);
    EXPECT_EQ(at(10, 20), 6);
    EXPECT_EQ(at(11, 21), 4);
    // The shadow is the same glyph moved diagonally, so the pixel beside the text stays empty.
    EXPECT_EQ(at(11, 20), 0);
}

} // namespace
} // namespace level
