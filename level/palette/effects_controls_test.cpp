/*
 * Checks the effects controls at two levels. The plain tests look up points in the hit boxes and
 * run applyEffectsArrow followed by clampEffectsSettings on new settings, so an expected value is
 * the outcome of both calls. The EffectsInput tests feed whole passes to effectsModeInput. They
 * keep one Editor from pass to pass, so the order of press, hold and release matters within each
 * test.
 */
#include "level/palette/effects_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "level/palette/effects_mode.h"

namespace level {
namespace {

// The controls' hit boxes, by a point inside each and the id it must give.
TEST(EffectsControls, HitBoxesGiveTheirIdsAndNeverOverlap) {
    // Building the array in a constant expression makes the compiler reject a write past
    // EffectsControlCount, so a control added without raising the count does not build.
    constexpr auto areas = effectsAreas();
    // Many points are corner pixels, because the boxes include their last pixel: id 7 starts at
    // 240, 176 and still holds 247, 183. The lower rotation arrows are one row shorter, so 154 is
    // the last y of id 89.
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
        // The loop does not stop at the first match. Two overlapping boxes would leave a plausible
        // id in found, and only the count would show them.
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

// The values the arrows change, for the selected translucent colour 3.
using Field = int16_t& (*)(LevelSettings&);
constexpr int Selected = 3;
// Each accessor returns a reference, so the same one sets the starting value and reads the result.
// Lambdas without captures convert to plain function pointers, which can be compared; partner
// depends on that.
constexpr Field fcolA = [](LevelSettings& s) -> int16_t& {
    return translucentColour(s, Selected).first;
};
constexpr Field fcolB = [](LevelSettings& s) -> int16_t& {
    return translucentColour(s, Selected).last;
};
constexpr Field opacity = [](LevelSettings& s) -> int16_t& {
    return translucentColour(s, Selected).opacity;
};
constexpr Field bgRed = [](LevelSettings& s) -> int16_t& { return s.backgroundFade.target[0]; };
constexpr Field bgGreen = [](LevelSettings& s) -> int16_t& { return s.backgroundFade.target[1]; };
constexpr Field bgBlue = [](LevelSettings& s) -> int16_t& { return s.backgroundFade.target[2]; };
constexpr Field bgSteps = [](LevelSettings& s) -> int16_t& { return s.backgroundFade.steps; };
constexpr Field tileRed = [](LevelSettings& s) -> int16_t& { return s.tileFade.target[0]; };
constexpr Field tileBlue = [](LevelSettings& s) -> int16_t& { return s.tileFade.target[2]; };
constexpr Field tileSteps = [](LevelSettings& s) -> int16_t& { return s.tileFade.steps; };
constexpr Field bgFirst = [](LevelSettings& s) -> int16_t& { return s.backgroundRotation.first; };
constexpr Field bgLast = [](LevelSettings& s) -> int16_t& { return s.backgroundRotation.last; };
constexpr Field tileFirst = [](LevelSettings& s) -> int16_t& { return s.tileRotation.first; };
constexpr Field tileLast = [](LevelSettings& s) -> int16_t& { return s.tileRotation.last; };

// One click of arrow `id`: `field` starts at `before` and must read `after` once the arrow and the
// clamp have both run.
struct Case {
    int id;
    Field field;
    int before, other, after; // `other` is the partner value's, if any
};

TEST(EffectsControls, ArrowsAndLimits) {
    const Case cases[] = {
        {2, fcolA, 100, 150, 150}, // "FCol A" +100 stops at "FCol B"
        {3, fcolA, 100, 150, 110},
        {4, fcolA, 150, 150, 150}, // equal: unchanged
        {11, fcolA, 100, 150, 48}, // -100, then the lower limit
        {13, fcolA, 100, 150, 99},
        {5, fcolB, 150, 100, 223}, // "FCol B" +100, then the upper limit
        {7, fcolB, 150, 100, 151},
        {14, fcolB, 150, 100, 100}, // -100 stops at "FCol A"
        {15, fcolB, 150, 100, 140},
        {16, fcolB, 100, 100, 100},
        {8, opacity, 50, 0, 100},
        {10, opacity, 100, 0, 100},
        {19, opacity, 0, 0, 0},
        {18, opacity, 45, 0, 35},
        {21, bgRed, 5, 0, 15}, // fade targets +10, +1 ...
        {22, bgRed, 63, 0, 63},
        {23, bgGreen, 5, 0, 15},
        {26, bgBlue, 5, 0, 6},
        {27, bgSteps, 200, 0, 255},
        {29, bgSteps, 3, 0, 4},
        {30, bgRed, 5, 0, 0}, // ... and down
        {37, bgSteps, 3, 0, 0},
        {38, bgSteps, 3, 0, 2},
        {39, tileRed, 5, 0, 15},
        {44, tileBlue, 5, 0, 6},
        {47, tileSteps, 9, 0, 10},
        {48, tileRed, 5, 0, 0},
        {56, tileSteps, 9, 0, 8},
        {66, bgFirst, 64, 70, 70}, // a first colour stops at the last
        {68, bgFirst, 64, 70, 65},
        {69, bgLast, 70, 64, 127},
        {71, bgLast, 70, 64, 71},
        {72, tileFirst, 130, 140, 140},
        {74, tileFirst, 140, 140, 140},
        {77, tileLast, 190, 128, 191},
        {78, bgFirst, 70, 80, 64},
        {80, bgFirst, 70, 80, 69},
        {81, bgLast, 80, 70, 70}, // a last colour stops at the first
        {83, bgLast, 80, 70, 79},
        {87, tileLast, 150, 140, 140},
        {89, tileLast, 150, 150, 150},
    };
    // Gives the other end of a first/last pair, whichever end is asked for. A field outside the
    // pairs yields nullptr, and the row's `other` is then ignored.
    const auto partner = [](Field field) -> Field {
        const std::pair<Field, Field> pairs[] = {
            {fcolA, fcolB}, {bgFirst, bgLast}, {tileFirst, tileLast}};
        for (const auto& [first, last] : pairs) {
            if (field == first) return last;
            if (field == last) return first;
        }
        return nullptr;
    };
    for (const Case& c : cases) {
        LevelSettings s{};
        // Zeroed rotations and translucent ranges would lie below their lower limits. Starting
        // them on legal values leaves the clamp nothing to correct but the field under test and
        // its partner.
        s.backgroundRotation.first = s.backgroundRotation.last = 64;
        s.tileRotation.first = s.tileRotation.last = 128;
        fcolA(s) = fcolB(s) = 48;
        c.field(s) = int16_t(c.before);
        // The partner has to be in place before the click, since it is what stops the arrow: id 2
        // takes 100 to 150, not 200, because the last colour is 150.
        if (partner(c.field) != nullptr) partner(c.field)(s) = int16_t(c.other);
        // The arrow alone may overshoot. Id 5 takes the last colour from 150 to 250, and the clamp
        // brings it to 223; id 11 takes the first from 100 to 0, and the clamp lifts it to 48.
        applyEffectsArrow(s, Selected, c.id);
        clampEffectsSettings(s, Selected);
        EXPECT_EQ(c.field(s), c.after) << "control " << c.id << " from " << c.before;
    }
    // Only the selected colour's words are clamped.
    LevelSettings s{};
    // Colour 0 gets the same 300 as the selected colour, so a clamp that ran over all the colours
    // would show up here.
    translucentColour(s, 0).opacity = 300;
    opacity(s) = 300;
    clampEffectsSettings(s, Selected);
    EXPECT_EQ(opacity(s), 100);
    EXPECT_EQ(translucentColour(s, 0).opacity, 300);
}

// Starts each test with a new editor whose ranges are legal and whose opacities are 40, far enough
// from both limits for single steps to show.
struct EffectsInput : testing::Test {
    void SetUp() override {
        editor = std::make_unique<Editor>();
        LevelSettings& s = editor->data.settings;
        s.backgroundRotation.first = s.backgroundRotation.last = 64;
        s.tileRotation.first = s.tileRotation.last = 128;
        for (int k = 0; k < TranslucentColours; ++k) {
            translucentColour(s, k).first = 64;
            translucentColour(s, k).last = 127;
            translucentColour(s, k).opacity = 40;
        }
    }
    // Plays one pass of the mode. The hot id is cleared so that it is found anew from the pointer,
    // while the active id carries over from earlier passes; that is how a drag onto another
    // control can be told from a press on it.
    void pass(int x, int y, int left, bool pulse) {
        editor->ids.modeHot = 0;
        // Only ButtonUp clears the active id. A ButtonReleased pass keeps it, so the release still
        // belongs to the control that was pressed.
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
    // The column starts at y 32 with 16 pixels to a colour: y 115 gives 83 / 16 = 5.
    pass(250, 32 + 16 * 5 + 3, ButtonPressed, true); // colour 5 of the column
    EXPECT_EQ(editor->data.editorState.selectedTranslucent, 5);
    pass(250, 32 + 16 * 6, ButtonHeld, false); // held: follows the pointer
    EXPECT_EQ(editor->data.editorState.selectedTranslucent, 6);
    EXPECT_FALSE(editor->data.unsavedChanges); // the selection is editor state
    pass(250, 100, ButtonReleased, false);

    pass(280, 176, ButtonPressed, true); // "Opacity" +1 of colour 6
    EXPECT_EQ(translucentColour(s, 6).opacity, 41);
    EXPECT_TRUE(editor->data.unsavedChanges);
    // Held without a click pulse, so the arrow does not step.
    pass(280, 176, ButtonHeld, false);
    EXPECT_EQ(translucentColour(s, 6).opacity, 41);
    pass(272, 176, ButtonHeld, true); // moved onto the +10 arrow while held: nothing
    EXPECT_EQ(translucentColour(s, 6).opacity, 41);
    pass(280, 176, ButtonHeld, true); // back on it: the repeat acts
    EXPECT_EQ(translucentColour(s, 6).opacity, 42);
    pass(280, 176, ButtonReleased, false);

    pass(143, 35, ButtonPressed, true); // the background fade box toggles on the press only
    EXPECT_EQ(s.backgroundFade.on, 1);
    // The pulse is set here too, yet the box stays on: toggles go by ButtonPressed, not by the
    // pulse.
    pass(143, 35, ButtonHeld, true);
    EXPECT_EQ(s.backgroundFade.on, 1);
    pass(143, 35, ButtonReleased, false);
    pass(63, 124, ButtonPressed, true); // background "L"
    EXPECT_EQ(s.backgroundRotation.left, 1);
    pass(63, 124, ButtonReleased, false);
    s.tileFade.on = 2; // from a damaged file: off, so the box turns it on
    pass(143, 75, ButtonPressed, true);
    EXPECT_EQ(s.tileFade.on, 1);
    pass(143, 75, ButtonReleased, false);
}

TEST_F(EffectsInput, TheSwatchesShowTheFadeTargetsInColours227And228) {
    LevelSettings& s = editor->data.settings;
    s.backgroundFade.target[0] = 63; // the title ramp's colours until the mode has run
    s.tileFade.target[2] = 7;
    // Both palettes must hold the colour; a write to just one of them fails the check.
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
    EXPECT_EQ(s.backgroundFade.target[1], 10);
    EXPECT_TRUE(shows(227, 63, 10, 0));
    pass(56, 48, ButtonReleased, false);
    // Pressed on one arrow and held over another, the handler stops; the swatches still show.
    s.tileFade.target[0] = 5;
    // Set by hand to get a mismatch: 21 is background red +10, while the pointer at 124, 88 lies
    // on id 45, tile steps +100.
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
    translucentColour(s, 2).opacity = 250;
    s.backgroundRotation.first = 10;
    s.tileFade.steps = 300;
    // Pressed on one control and moved onto another: the handler stops before the limits.
    editor->ids.active = 5;
    editor->ids.modeHot = 0;
    editor->input.pointerX = 184;
    editor->input.pointerY = 176;
    editor->input.left = ButtonHeld;
    effectsModeInput(*editor);
    // The mismatch returns before the clamp, so the out-of-range word outlives this pass.
    EXPECT_EQ(translucentColour(s, 2).opacity, 250);
    // No control lies at 10, 10, so hot and active are both 0 and the pass goes on to the clamp.
    pass(10, 10, ButtonUp, false);
    EXPECT_EQ(translucentColour(s, 2).opacity, 100);
    EXPECT_EQ(s.backgroundRotation.first, 64);
    EXPECT_EQ(s.tileFade.steps, 255);
    EXPECT_FALSE(editor->data.unsavedChanges) << "holding a value is no change of the level";
    pass(280, 176, ButtonPressed, true); // an action is
    // The +1 gives 101 and the clamp returns it to 100, so this press changes nothing in the
    // settings. The -1 below is the step that sets the flag.
    EXPECT_EQ(translucentColour(s, 2).opacity, 100);
    pass(280, 184, ButtonPressed, true);
    EXPECT_EQ(translucentColour(s, 2).opacity, 99);
    EXPECT_TRUE(editor->data.unsavedChanges);
}

} // namespace
} // namespace level
