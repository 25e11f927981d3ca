/*
 * Runs the palette effects mode in two halves: effectsModeInput changes the settings from the
 * pointer, and drawEffectsMode paints the panels from them. Input finds the control under the
 * pointer, acts only if it is also the active one, holds the values in their ranges and marks the
 * level changed when a setting really differs. It then puts the fade targets into two palette
 * colours, which the panels use as swatches. Drawing leaves the settings alone and takes the hot
 * and active ids from the editor to show what is pressed.
 */
#include "level/palette/effects_mode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/kit.h"
#include "level/controls/blend_put.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/palette/blend_table.h"
#include "level/palette/effects_controls.h"

namespace level {

namespace {

constexpr auto EffectsAreas = effectsAreas();

// Swatches that show the two fade targets.
constexpr int BgTargetColour = 227;
constexpr int TileTargetColour = 228;

// SelectedTranslucent comes from the settings file and may hold anything.
int selectedTranslucent(const EditorState& state) {
    // The result is used as an index and for the selection frame, so -3 becomes 0 and 12 becomes
    // 7. The stored word is left as it is.
    return std::clamp<int>(state.selectedTranslucent, 0, TranslucentColours - 1);
}

// Puts each fade target into its swatch colour, so a box filled with that index shows the target.
// Both palettes need it: computeBlendTable copies the base palette over the working one, which
// would undo a swatch written to the working palette alone.
void showFadeTargets(LevelData& data) {
    const LevelSettings& s = data.settings;
    for (Palette* palette : {&data.workPalette, &data.basePalette}) {
        for (const auto& [colour, fade] : {std::pair{BgTargetColour, &s.backgroundFade},
                                           std::pair{TileTargetColour, &s.tileFade}})
            setColour(*palette, colour, fade->target[0], fade->target[1], fade->target[2]);
    }
}

// An effect runs only while its word is 1, and its box shows exactly that; a damaged file's
// other values count as off, so the first click turns the effect on.
void toggle(int16_t& word) {
    word = word == 1 ? 0 : 1;
}

// Meant for the pass of the press only; on held passes a toggle would flip again each time. The
// radios set a fixed value, so pressing the chosen one changes nothing, and ids without a case are
// ignored.
void pressActions(LevelSettings& s, int id) {
    switch (id) {
    case BgFadeBox:
        toggle(s.backgroundFade.on);
        break;
    case TileFadeBox:
        toggle(s.tileFade.on);
        break;
    case BgRotateBox:
        toggle(s.backgroundRotation.on);
        break;
    case TileRotateBox:
        toggle(s.tileRotation.on);
        break;
    case BgRightRadio:
        s.backgroundRotation.left = 0;
        break;
    case BgLeftRadio:
        s.backgroundRotation.left = 1;
        break;
    case TileRightRadio:
        s.tileRotation.left = 0;
        break;
    case TileLeftRadio:
        s.tileRotation.left = 1;
        break;
    default:
        break;
    }
}

bool pressed(const Editor& editor, int id) {
    return shownPressed(editor.ids, editor.ids.modeHot, id);
}

void drawArrowPair(const Editor& editor, int x, int upY, int downY, int upId, int downId) {
    drawArrow(editor.data, ArrowUp, x, upY, pressed(editor, upId));
    drawArrow(editor.data, ArrowDown, x, downY, pressed(editor, downId));
}

// Colour u of the bar (u = 0..127 from its top): it moves through all 256 colours once every
// 360 passes.
void drawColourBar(int angleTick) {
    // Tick 90 gives 64 and tick 315 gives 224. There the last line, u = 127, is 351 & 255 = 95, so
    // the bar wraps round instead of leaving the palette.
    const int r = static_cast<int>(std::nearbyint(angleTick * 256 / 360.0));
    for (int u = 0; u < 128; ++u) kit::line(FrameLayer, 256, 32 + u, 287, 32 + u, (r + u) & 255);
}

void drawTranslucentColours(const LevelData& data, int selected) {
    for (int k = 0; k < TranslucentColours; ++k) {
        const int y = 32 + 16 * k;
        kit::filledBox(FrameLayer, 240, y, 255, y + 15, FirstTranslucentColour + k);
        SpriteBlock square{};
        // The solid square is read back as a sprite and blended over the left half of the colour
        // bar, leaving x 272..287 plain to compare with. The blend comes from the stored table, so
        // new ranges and opacities show only once the table is computed again.
        kit::getBlock(FrameLayer, 240, y, 255, y + 15, square.data());
        blendPut(FrameLayer, 256, y, square, data.blendTable);
    }
    // Two nested frames lie just outside the row: selection 2 has rows 64..79, framed at 63..80
    // and 62..81.
    const int y = 16 * selected;
    kit::box(FrameLayer, 239, 31 + y, 288, 48 + y, 224);
    kit::box(FrameLayer, 238, 30 + y, 289, 49 + y, 224);
}

void drawTranslucentSettings(const Editor& editor, int selected) {
    const LevelSettings& s = editor.data.settings;
    shadowText("FCol A", 184, 192, 55, 50);
    shadowText("FCol B", 224, 192, 55, 50);
    shadowText("Opacity", 264, 192, 55, 50);
    const TranslucentColour& chosen = translucentColour(s, selected);
    // The order must match the arrow columns as transArrow decodes them: 0 first, 1 last, 2
    // opacity.
    const int values[3] = {chosen.first, chosen.last, chosen.opacity};
    for (int column = 0; column < 3; ++column) {
        shadowText(zeroPadded(values[column], 3), 184 + 40 * column, 167, 6, 4);
        for (int step = 0; step < 3; ++step)
            drawArrowPair(editor, transArrowX(column, step), TransUpY, TransDownY,
                          TransArrowsUp + 3 * column + step, TransArrowsDown + 3 * column + step);
    }
    // Two lines of text, 8 pixels apart, keep each colour's values level with its 16-pixel square.
    for (int k = 0; k < TranslucentColours; ++k) {
        const TranslucentColour& colour = translucentColour(s, k);
        shadowText(zeroPadded(colour.first, 3) + "---" + zeroPadded(colour.last, 3), 180,
                   32 + 16 * k, 6, 4);
        shadowText("Opacity=" + zeroPadded(colour.opacity, 3), 180, 40 + 16 * k, 60, 57);
    }
}

void drawPaletteStrip() {
    kit::filledBox(FrameLayer, 31, 180, 175, 185, 0);
    for (int h = 0; h < PictureColours; ++h) {
        // The h / 4 term leaves a gap of one pixel after every four colours: h = 3 covers 38 and
        // 39, h = 4 starts at 41.
        const int x = 32 + 2 * h + h / 4;
        kit::filledBox(FrameLayer, x, 181, x + 1, 182, BackgroundFirstColour + h);
        kit::filledBox(FrameLayer, x, 183, x + 1, 184, TileSetFirstColour + h);
    }
}

void drawFadePanels(const Editor& editor) {
    const LevelSettings& s = editor.data.settings;
    // The fills come first because the steps arrows, the labels and later the numbers are drawn on
    // top of them.
    kit::filledBox(FrameLayer, 96, 40, 151, 63, BgTargetColour);
    kit::filledBox(FrameLayer, 96, 80, 151, 103, TileTargetColour);
    drawCheckBox(140, 32, s.backgroundFade.on == 1);
    drawCheckBox(140, 72, s.tileFade.on == 1);
    drawCheckBox(80, 112, s.backgroundRotation.on == 1);
    drawCheckBox(152, 112, s.tileRotation.on == 1);
    for (int h = 0; h < 3; ++h) {
        kit::filledBox(FrameLayer, 24 + 24 * h, 40, 47 + 24 * h, 63, 253 + h);
        kit::filledBox(FrameLayer, 24 + 24 * h, 80, 47 + 24 * h, 103, 253 + h);
    }
    // Rows 0 and 2 hold the up arrows and the row after each the matching down arrows, nine ids
    // further on.
    for (int row = 0; row < 4; row += 2)
        for (int j = 0; j < 9; ++j)
            drawArrowPair(editor, FadeArrowX[j], FadeArrowY[row], FadeArrowY[row + 1],
                          FadeArrows + 9 * row + j, FadeArrows + 9 * (row + 1) + j);
    for (int y : {56, 96}) {
        shadowText("R", 24, y, 22, 0);
        shadowText("G", 48, y, 0, 22);
        shadowText("B", 72, y, 22, 0);
        shadowText("Steps:", 96, y, 224, 226);
    }
}

void drawRotationPanels(const Editor& editor) {
    const LevelSettings& s = editor.data.settings;
    kit::filledBox(FrameLayer, 24, 120, 87, 163, 8);
    kit::filledBox(FrameLayer, 96, 120, 159, 163, 8);
    for (int x : {0, 72}) {
        shadowText("ColA:", 28 + x, 157, 55, 50);
        shadowText("ColB:", 60 + x, 157, 55, 50);
        shadowText("R:L", 36 + x, 122, 55, 50);
    }
    // A left word other than 0 or 1 lights neither radio until a press sets it.
    drawRadioBox(52, 121, s.backgroundRotation.left == 0);
    drawRadioBox(60, 121, s.backgroundRotation.left == 1);
    drawRadioBox(124, 121, s.tileRotation.left == 0);
    drawRadioBox(132, 121, s.tileRotation.left == 1);
    for (int j = 0; j < 12; ++j)
        drawArrowPair(editor, RotationArrowX[j], RotationUpY, RotationDownY, RotationArrowsUp + j,
                      RotationArrowsDown + j);
}

void drawValues(const LevelSettings& s) {
    shadowText(zeroPadded(s.backgroundFade.steps, 3), 124, 41, 226, 224);
    shadowText(zeroPadded(s.tileFade.steps, 3), 124, 81, 226, 224);
    // The text row also selects the fade: 41 is the background's, 81 the tiles'. Two digits are
    // enough for targets held to 0..63.
    for (int y : {41, 81}) {
        const auto& target = (y == 41 ? s.backgroundFade : s.tileFade).target;
        shadowText(zeroPadded(target[0], 2), 32, y, 22, 0);
        shadowText(zeroPadded(target[1], 2), 56, y, 0, 22);
        shadowText(zeroPadded(target[2], 2), 80, y, 22, 0);
    }
    shadowText(zeroPadded(s.backgroundRotation.first, 3), 28, 132, 6, 4);
    shadowText(zeroPadded(s.backgroundRotation.last, 3), 60, 132, 6, 4);
    shadowText(zeroPadded(s.tileRotation.first, 3), 100, 132, 6, 4);
    shadowText(zeroPadded(s.tileRotation.last, 3), 132, 132, 6, 4);
}

void actOnControls(Editor& editor) {
    const InputState& input = editor.input;
    LevelData& data = editor.data;
    LevelSettings& s = data.settings;
    const int hot = hitTest(EffectsAreas, input, editor.ids, editor.ids.modeHot);
    // Once the pointer leaves the pressed control the ids differ and nothing happens, not even the
    // clamp. With no control pressed or pointed at, both are 0 and the values are still held.
    if (editor.ids.active != hot) return;
    // Words from elsewhere are held first, as a load holds them: only an action is a change.
    clampEffectsSettings(s, selectedTranslucent(data.editorState));
    // Copied after the first clamp, so correcting loaded values is no change, and compared after
    // the second, so +1 at opacity 100 is none either.
    const LevelSettings before = s;
    // Acts on the release, and only with the pointer still on the button. The whole table is
    // computed here before the pass goes on.
    if (hot == RefreshAll && input.left == ButtonReleased) computeBlendTable(data);
    const bool held = input.left == ButtonPressed || input.left == ButtonHeld;
    // The hit box spans y 32..159, so the division gives 0..7 without a further check.
    if (hot == TranslucentColumn && held)
        data.editorState.selectedTranslucent = static_cast<int16_t>((input.pointerY - 32) / 16);
    if (input.left == ButtonPressed) pressActions(s, hot);
    // Read again because the column may just have moved the selection, and the arrows and the
    // second clamp must work on the new colour.
    const int selected = selectedTranslucent(data.editorState);
    // The pulse can come again while the button is held, which repeats the step.
    if (hot != 0 && input.clickPulse) applyEffectsArrow(s, selected, hot);
    clampEffectsSettings(s, selected);
    if (s != before) markChanged(data);
}

} // namespace

// The swatches come second, so a target moved by an arrow shows on the same pass.
void effectsModeInput(Editor& editor) {
    actOnControls(editor);
    // The swatches show the level's targets from the pass the mode is entered on, not only
    // after an arrow has moved one.
    showFadeTargets(editor.data);
}

void drawEffectsMode(Editor& editor) {
    const LevelData& data = editor.data;
    const int selected = selectedTranslucent(data.editorState);
    drawFrameBorder();
    kit::filledBox(FrameLayer, 16, 176, 303, 199, 0);
    shadowText("PALETTE EFFECTS AND TRANSLUCENCY:", 72, 20, 22, 20);
    shadowText("Background and tile palette:", 36, 170, 22, 50);
    shadowText("Background fading:", 48, 32, 55, 50);
    shadowText("Tiles/tiles fading:", 48, 72, 55, 50);
    shadowText("BG rotate:", 24, 112, 55, 50);
    shadowText("Tile rotate:", 96, 112, 55, 50);
    drawPushButton("REFRESH ALL!", 70, 188, pressed(editor, RefreshAll));
    // The bar must precede the translucent squares, which blend with the pixels already there;
    // drawn later, it would cover them.
    drawColourBar(editor.animation.angleTick);
    drawTranslucentColours(data, selected);
    drawTranslucentSettings(editor, selected);
    drawPaletteStrip();
    drawFadePanels(editor);
    drawRotationPanels(editor);
    // Comes last because the numbers lie on fills painted by the fade and rotation panels.
    drawValues(data.settings);
}

} // namespace level
