#include "level/palette/effects_controls.h"

#include <gtest/gtest.h>

#include <memory>

#include "level/palette/effects_mode.h"

namespace level {
namespace {

// The controls' hit boxes, by a point inside each and the id it must give.
TEST(EffectsControls, HitBoxesGiveTheirIdsAndNeverOverlap) {
    constexpr auto areas = effectsAreas();
    const struct {
        int x, y, id;
    } points[] = {
        {240, 32, 1},   {287, 159, 1},  {184, 176, 2},  {207, 183, 4},  {224, 176, 5},
        {247, 183, 7},  {264, 176, 8},  {287, 183, 10}, {184, 184, 11}, {200, 191, 13},
        {232, 188, 15}, {280, 191, 19}, {70, 188, 20},  {153, 197, 20}, {32, 48, 21},
        {47, 55, 22},   {88, 50, 26},   {147, 55, 29},  {32, 63, 30},   {140, 56, 38},
        {32, 88, 39},   {140, 95, 47},  {32, 96, 48},   {147, 103, 56}, {140, 32, 58},
        {147, 79, 59},  {80, 112, 60},  {159, 119, 61}, {52, 121, 62},  {67, 128, 63},
        {124, 121, 64}, {139, 128, 65}, {28, 140, 66},  {44, 147, 68},  {60, 140, 69},
        {155, 147, 77}, {28, 148, 78},  {148, 154, 89},
    };
    for (const auto& p : points) {
        int found = 0, count = 0;
        for (const ControlArea& area : areas)
            if (inside(area, p.x, p.y)) {
                found = area.id;
                ++count;
            }
        EXPECT_EQ(found, p.id) << p.x << "," << p.y;
        EXPECT_EQ(count, 1) << p.x << "," << p.y;
    }
    // Between the controls nothing is found.
    for (const auto& [x, y] : {std::pair{48, 50}, {100, 50}, {160, 190}, {50, 155}, {150, 60}})
        for (const ControlArea& area : areas) EXPECT_FALSE(inside(area, x, y)) << x << "," << y;
}

struct Case {
    int id, word, before, other, after; // `other` is the partner word's value, if any
};

TEST(EffectsControls, ArrowsAndLimits) {
    const int k = 3; // the selected translucent colour
    const int a = transFirst(k), b = transLast(k), o = transOpacity(k);
    const Case cases[] = {
        {2, a, 100, 150, 150}, // "FCol A" +100 stops at "FCol B"
        {3, a, 100, 150, 110},
        {4, a, 150, 150, 150}, // equal: unchanged
        {11, a, 100, 150, 48}, // -100, then the lower limit
        {13, a, 100, 150, 99},
        {5, b, 150, 100, 223}, // "FCol B" +100, then the upper limit
        {7, b, 150, 100, 151},
        {14, b, 150, 100, 100}, // -100 stops at "FCol A"
        {15, b, 150, 100, 140},
        {16, b, 100, 100, 100},
        {8, o, 50, 0, 100},
        {10, o, 100, 0, 100},
        {19, o, 0, 0, 0},
        {18, o, 45, 0, 35},
        {21, BgFadeRed, 5, 0, 15}, // fade targets +10, +1 ...
        {22, BgFadeRed, 63, 0, 63},
        {23, BgFadeGreen, 5, 0, 15},
        {26, BgFadeBlue, 5, 0, 6},
        {27, BgFadeSteps, 200, 0, 255},
        {29, BgFadeSteps, 3, 0, 4},
        {30, BgFadeRed, 5, 0, 0}, // ... and down
        {37, BgFadeSteps, 3, 0, 0},
        {38, BgFadeSteps, 3, 0, 2},
        {39, TileFadeRed, 5, 0, 15},
        {44, TileFadeBlue, 5, 0, 6},
        {47, TileFadeSteps, 9, 0, 10},
        {48, TileFadeRed, 5, 0, 0},
        {56, TileFadeSteps, 9, 0, 8},
        {66, BgRotateFirst, 64, 70, 70}, // a first colour stops at the last
        {68, BgRotateFirst, 64, 70, 65},
        {69, BgRotateLast, 70, 64, 127},
        {71, BgRotateLast, 70, 64, 71},
        {72, TileRotateFirst, 130, 140, 140},
        {74, TileRotateFirst, 140, 140, 140},
        {77, TileRotateLast, 190, 128, 191},
        {78, BgRotateFirst, 70, 80, 64},
        {80, BgRotateFirst, 70, 80, 69},
        {81, BgRotateLast, 80, 70, 70}, // a last colour stops at the first
        {83, BgRotateLast, 80, 70, 79},
        {87, TileRotateLast, 150, 140, 140},
        {89, TileRotateLast, 150, 150, 150},
    };
    const auto partner = [&](int word) {
        if (word == a) return b;
        if (word == b) return a;
        if (word == BgRotateFirst) return int(BgRotateLast);
        if (word == BgRotateLast) return int(BgRotateFirst);
        if (word == TileRotateFirst) return int(TileRotateLast);
        if (word == TileRotateLast) return int(TileRotateFirst);
        return -1;
    };
    for (const Case& c : cases) {
        LevelSettings s{};
        s[size_t(BgRotateFirst)] = s[size_t(BgRotateLast)] = 64;
        s[size_t(TileRotateFirst)] = s[size_t(TileRotateLast)] = 128;
        s[size_t(a)] = s[size_t(b)] = 48;
        s[size_t(c.word)] = int16_t(c.before);
        if (partner(c.word) >= 0) s[size_t(partner(c.word))] = int16_t(c.other);
        applyEffectsArrow(s, k, c.id);
        clampEffectsSettings(s, k);
        EXPECT_EQ(s[size_t(c.word)], c.after) << "control " << c.id << " from " << c.before;
    }
    // Only the selected colour's words are clamped.
    LevelSettings s{};
    s[size_t(transOpacity(0))] = 300;
    s[size_t(o)] = 300;
    clampEffectsSettings(s, k);
    EXPECT_EQ(s[size_t(o)], 100);
    EXPECT_EQ(s[size_t(transOpacity(0))], 300);
}

struct EffectsInput : testing::Test {
    void SetUp() override {
        editor = std::make_unique<Editor>();
        LevelSettings& s = editor->data.settings;
        s[BgRotateFirst] = s[BgRotateLast] = 64;
        s[TileRotateFirst] = s[TileRotateLast] = 128;
        for (int k = 0; k < TranslucentColours; ++k) {
            s[size_t(transFirst(k))] = 64;
            s[size_t(transLast(k))] = 127;
            s[size_t(transOpacity(k))] = 40;
        }
    }
    void pass(int x, int y, int left, bool pulse) {
        editor->ids.modeHot = 0;
        if (left == ButtonUp) editor->ids.active = 0;
        editor->input.pointerX = x;
        editor->input.pointerY = y;
        editor->input.left = left;
        editor->input.clickPulse = pulse;
        effectsModeInput(*editor);
    }
    std::unique_ptr<Editor> editor;
};

TEST_F(EffectsInput, SelectsTogglesAndStepsOnlyOnTheControlPressed) {
    LevelSettings& s = editor->data.settings;
    pass(250, 32 + 16 * 5 + 3, ButtonPressed, true); // colour 5 of the column
    EXPECT_EQ(editor->data.editorState.selectedTranslucent, 5);
    pass(250, 32 + 16 * 6, ButtonHeld, false); // held: follows the pointer
    EXPECT_EQ(editor->data.editorState.selectedTranslucent, 6);
    EXPECT_FALSE(editor->data.unsavedChanges); // the selection is editor state
    pass(250, 100, ButtonReleased, false);

    pass(280, 176, ButtonPressed, true); // "Opacity" +1 of colour 6
    EXPECT_EQ(s[size_t(transOpacity(6))], 41);
    EXPECT_TRUE(editor->data.unsavedChanges);
    pass(280, 176, ButtonHeld, false);
    EXPECT_EQ(s[size_t(transOpacity(6))], 41);
    pass(272, 176, ButtonHeld, true); // moved onto the +10 arrow while held: nothing
    EXPECT_EQ(s[size_t(transOpacity(6))], 41);
    pass(280, 176, ButtonHeld, true); // back on it: the repeat acts
    EXPECT_EQ(s[size_t(transOpacity(6))], 42);
    pass(280, 176, ButtonReleased, false);

    pass(143, 35, ButtonPressed, true); // the background fade box toggles on the press only
    EXPECT_EQ(s[BgFadeOn], 1);
    pass(143, 35, ButtonHeld, true);
    EXPECT_EQ(s[BgFadeOn], 1);
    pass(143, 35, ButtonReleased, false);
    pass(63, 124, ButtonPressed, true); // background "L"
    EXPECT_EQ(s[BgRotateLeft], 1);
    pass(63, 124, ButtonReleased, false);
    s[TileFadeOn] = 2; // from a damaged file: off, so the box turns it on
    pass(143, 75, ButtonPressed, true);
    EXPECT_EQ(s[TileFadeOn], 1);
    pass(143, 75, ButtonReleased, false);
}

TEST_F(EffectsInput, TheSwatchesShowTheFadeTargetsInColours227And228) {
    LevelSettings& s = editor->data.settings;
    s[BgFadeRed] = 63; // the title ramp's colours until the mode has run
    s[TileFadeBlue] = 7;
    const auto shows = [&](int colour, int r, int g, int b) {
        for (const Palette* p : {&editor->data.workPalette, &editor->data.basePalette}) {
            const auto at = [&](int c) { return (*p)[size_t(colour * 3 + c)]; };
            if (at(0) != r || at(1) != g || at(2) != b) return false;
        }
        return true;
    };
    pass(300, 190, ButtonUp, false); // the first pass of the mode, nothing touched
    EXPECT_TRUE(shows(227, 63, 0, 0));
    EXPECT_TRUE(shows(228, 0, 0, 7));
    pass(56, 48, ButtonPressed, true); // background green +10: shown on the same pass
    EXPECT_EQ(s[BgFadeGreen], 10);
    EXPECT_TRUE(shows(227, 63, 10, 0));
    pass(56, 48, ButtonReleased, false);
    // Pressed on one arrow and held over another, the handler stops; the swatches still show.
    s[TileFadeRed] = 5;
    editor->ids.active = 21;
    editor->ids.modeHot = 0;
    editor->input.pointerX = 124;
    editor->input.pointerY = 88;
    editor->input.left = ButtonHeld;
    effectsModeInput(*editor);
    EXPECT_TRUE(shows(228, 5, 0, 7));
}

TEST_F(EffectsInput, ValuesFromElsewhereAreHeldInTheirRangesWithoutAChange) {
    LevelSettings& s = editor->data.settings;
    editor->data.editorState.selectedTranslucent = 2;
    s[size_t(transOpacity(2))] = 250;
    s[BgRotateFirst] = 10;
    s[TileFadeSteps] = 300;
    // Pressed on one control and moved onto another: the handler stops before the limits.
    editor->ids.active = 5;
    editor->ids.modeHot = 0;
    editor->input.pointerX = 184;
    editor->input.pointerY = 176;
    editor->input.left = ButtonHeld;
    effectsModeInput(*editor);
    EXPECT_EQ(s[size_t(transOpacity(2))], 250);
    pass(10, 10, ButtonUp, false);
    EXPECT_EQ(s[size_t(transOpacity(2))], 100);
    EXPECT_EQ(s[BgRotateFirst], 64);
    EXPECT_EQ(s[TileFadeSteps], 255);
    EXPECT_FALSE(editor->data.unsavedChanges) << "holding a value is no change of the level";
    pass(280, 176, ButtonPressed, true); // an action is
    EXPECT_EQ(s[size_t(transOpacity(2))], 100);
    pass(280, 184, ButtonPressed, true);
    EXPECT_EQ(s[size_t(transOpacity(2))], 99);
    EXPECT_TRUE(editor->data.unsavedChanges);
}

} // namespace
} // namespace level
