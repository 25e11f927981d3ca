#include "level/palette/effects_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "level/controls/drawing.h"
#include "level/controls/test_text.h"
#include "level/data/test_world.h"

namespace level {
namespace {

class EffectsScreen : public test::GameFolder {
  protected:
    void SetUp() override {
        test::GameFolder::SetUp();
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        kit::clearLayer(FrameLayer);
        editor = std::make_unique<Editor>();
    }
    static int at(int x, int y) { return kit::getByte(FrameLayer, x, y); }
    std::unique_ptr<Editor> editor;
};

TEST_F(EffectsScreen, ColourBarTurnsOnceIn360Passes) {
    // AngleTick, the bar's first colour: 256 a / 360 to the nearest.
    const struct {
        int angle, first;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {90, 64}, {180, 128}, {359, 255}};
    for (const auto& c : cases) {
        editor->animation.angleTick = c.angle;
        kit::clearLayer(FrameLayer);
        drawEffectsMode(*editor);
        for (const int u : {0, 1, 64, 127}) {
            // Beside the translucent squares (x 272..287) the bar is bare.
            EXPECT_EQ(at(272, 32 + u), (c.first + u) & 255) << c.angle << " " << u;
            EXPECT_EQ(at(287, 32 + u), (c.first + u) & 255) << c.angle << " " << u;
        }
    }
}

TEST_F(EffectsScreen, EachTranslucentColourBesideItselfThroughTheTable) {
    // Colour k over d becomes 10 + k where d is even; odd d keep their colour (entry 0).
    for (int k = 0; k < 8; ++k)
        for (int d = 0; d < 256; d += 2)
            editor->data.blendTable[size_t(k * 256 + d)] = int16_t(10 + k);
    editor->animation.angleTick = 0; // row u of the bar is colour u
    editor->data.editorState.selectedTranslucent = 2;
    drawEffectsMode(*editor);
    for (int k = 0; k < 8; ++k) {
        const int top = 32 + 16 * k; // inside the squares, clear of the selection frame
        EXPECT_EQ(at(244, top + 4), 129 + k);
        EXPECT_EQ(at(252, top + 12), 129 + k);
        EXPECT_EQ(at(260, top + 4), 10 + k) << k;     // over the even colour 16 k + 4
        EXPECT_EQ(at(268, top + 5), 16 * k + 5) << k; // the odd one shows through
    }
    // Colour 131 framed twice in colour 224.
    EXPECT_EQ(at(239, 63), 224);
    EXPECT_EQ(at(288, 80), 224);
    EXPECT_EQ(at(238, 62), 224);
    EXPECT_EQ(at(289, 81), 224);
    EXPECT_NE(at(239, 31), 224);
}

TEST_F(EffectsScreen, PaletteStripInGroupsOfFour) {
    drawEffectsMode(*editor);
    for (const int h : {0, 3, 4, 31, 63}) {
        const int x = 32 + 2 * h + h / 4;
        for (const int dx : {0, 1}) {
            EXPECT_EQ(at(x + dx, 181), 64 + h) << h;
            EXPECT_EQ(at(x + dx, 182), 64 + h) << h;
            EXPECT_EQ(at(x + dx, 184), 128 + h) << h;
        }
    }
    EXPECT_EQ(at(40, 181), 0); // the gap after the first four
    EXPECT_EQ(at(31, 180), 0);
    // The fade target swatches and the red, green and blue ones.
    EXPECT_EQ(at(96, 40), 227);
    EXPECT_EQ(at(151, 103), 228);
    EXPECT_EQ(at(24, 40), 253);
    EXPECT_EQ(at(71, 103), 254);
    EXPECT_EQ(at(95, 63), 255);
}

TEST_F(EffectsScreen, TitlesLabelsAndValuesWhereTheyBelong) {
    ASSERT_EQ(test::loadCodeFont(), 0);
    LevelSettings& s = editor->data.settings;
    for (int k = 0; k < 8; ++k) {
        translucentColour(s, k).first = int16_t(50 + k);
        translucentColour(s, k).last = int16_t(200 + k);
        translucentColour(s, k).opacity = int16_t(10 * k);
    }
    editor->data.editorState.selectedTranslucent = 2;
    s.backgroundFade.steps = 7;
    s.backgroundFade.target[0] = 12, s.backgroundFade.target[1] = 34,
    s.backgroundFade.target[2] = 56;
    s.tileFade.steps = 255;
    s.tileFade.target[0] = 1, s.tileFade.target[1] = 2, s.tileFade.target[2] = 63;
    s.backgroundRotation.first = 70, s.backgroundRotation.last = 99, s.tileRotation.first = 130,
    s.tileRotation.last = 190;
    drawEffectsMode(*editor);
    struct Shown {
        int x, y, colour;
        const char* text;
    };
    const Shown texts[] = {
        {72, 20, 22, "PALETTE EFFECTS AND TRANSLUCENCY:"},
        {36, 170, 22, "Background and tile palette:"},
        {48, 32, 55, "Background fading:"},
        {48, 72, 55, "Tiles/tiles fading:"},
        {24, 112, 55, "BG rotate:"},
        {96, 112, 55, "Tile rotate:"},
        {78, 189, 6, "REFRESH ALL!"}, // the push button's text, not pressed
        {184, 192, 55, "FCol A"},
        {224, 192, 55, "FCol B"},
        {264, 192, 55, "Opacity"},
        {184, 167, 6, "052"}, // the selected colour's values
        {224, 167, 6, "202"},
        {264, 167, 6, "020"},
        {24, 56, 22, "R"},
        {48, 56, 0, "G"},
        {72, 56, 22, "B"},
        {96, 56, 224, "Steps:"},
        {24, 96, 22, "R"},
        {48, 96, 0, "G"},
        {72, 96, 22, "B"},
        {96, 96, 224, "Steps:"},
        {28, 157, 55, "ColA:"},
        {60, 157, 55, "ColB:"},
        {36, 122, 55, "R:L"},
        {100, 157, 55, "ColA:"},
        {132, 157, 55, "ColB:"},
        {108, 122, 55, "R:L"},
        {124, 41, 226, "007"}, // the fades' steps and targets
        {32, 41, 22, "12"},
        {56, 41, 0, "34"},
        {80, 41, 22, "56"},
        {124, 81, 226, "255"},
        {32, 81, 22, "01"},
        {56, 81, 0, "02"},
        {80, 81, 22, "63"},
        {28, 132, 6, "070"}, // the rotations' ranges
        {60, 132, 6, "099"},
        {100, 132, 6, "130"},
        {132, 132, 6, "190"},
    };
    for (const Shown& t : texts) EXPECT_EQ(test::readText(t.x, t.y, t.colour), t.text) << t.text;
    for (int k = 0; k < 8; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(test::readText(180, 32 + 16 * k, 6), "05" + n + "---20" + n);
        EXPECT_EQ(test::readText(180, 40 + 16 * k, 60), "Opacity=0" + n + "0");
    }
}

} // namespace
} // namespace level
