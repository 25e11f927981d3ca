/*
 * Turns a held arrow into a move of the view and draws the pad. scrollPadInput finds the button
 * number, applies its step and stores the number as the hot and active id, which drawScrollPad
 * reads to show the pressed arrow.
 */
#include "level/map/scroll_pad.h"

#include <algorithm>
#include <string>

#include "level/controls/drawing.h"
#include "level/controls/input_state.h"
#include "level/controls/panel_drawing.h"

namespace level {

namespace {

constexpr int SectorWidth = 288;
constexpr int SectorHeight = 160;
// Both axes share this table, indexed from button 1 for x and from button 9 for y.
constexpr int Steps[] = {-4, -3, -2, -1, 1, 2, 3, 4};

} // namespace

int scrollPadButton(int x, int y, int leftState) {
    if (leftState != ButtonHeld) return ScrollPadNone;
    // Eight-pixel columns numbered from 1: x 224 gives 8 / 8 = 1 and x 287 gives 71 / 8 = 8.
    if (y >= 160 && y <= 167 && x >= 224 && x <= 287) return (x - 216) / 8;
    // The same division moved on by 8: y 96 gives 9 and y 159 gives 16.
    if (x >= 288 && x <= 295 && y >= 96 && y <= 159) return (y - 88) / 8 + 8;
    return ScrollPadNone;
}

void applyScrollPad(EditorState& state, const LevelSettings& settings, int button) {
    int x = state.scrollX, y = state.scrollY;
    if (button >= 1 && button <= 8) x += Steps[button - 1];
    if (button >= 9 && button <= 16) y += Steps[button - 9];
    // A level with no sectors (an empty record) still keeps the view at 0.
    const int maxX = std::max(0, (settings.sectorsAcross - 1) * SectorWidth);
    // Without the max, zero sectors would give an upper bound of -160, and std::clamp needs its
    // lower bound not to exceed its upper one.
    const int maxY = std::max(0, (settings.sectorsDown - 1) * SectorHeight);
    state.scrollX = static_cast<int16_t>(std::clamp(x, 0, maxX));
    state.scrollY = static_cast<int16_t>(std::clamp(y, 0, maxY));
}

void scrollPadInput(Editor& editor) {
    const InputState& input = editor.input;
    const int button = scrollPadButton(input.pointerX, input.pointerY, input.left);
    applyScrollPad(editor.data.editorState, editor.data.settings, button);
    // Both ids are overwritten even when no arrow is held. They then hold 17, which matches none
    // of the arrows drawn.
    editor.ids.modeHot = button;
    editor.ids.active = button;
}

void drawScrollPad(const Editor& editor) {
    kit::filledBox(FrameLayer, 224, 96, 295, 167, 7);
    drawPanelFrame(223, 95, 296, 168);
    const int held = editor.ids.modeHot;
    for (int k = 0; k < 4; ++k) {
        // For k = 2 this arrow stands at x 240, where scrollPadButton also finds (240 - 216) / 8 =
        // 3.
        drawArrow(editor.data, ArrowLeft, 224 + 8 * k, 160, held == 1 + k);
        drawArrow(editor.data, ArrowRight, 256 + 8 * k, 160, held == 5 + k);
        drawArrow(editor.data, ArrowUp, 288, 96 + 8 * k, held == 9 + k);
        drawArrow(editor.data, ArrowDown, 288, 128 + 8 * k, held == 13 + k);
    }
    const EditorState& state = editor.data.editorState;
    const auto readOut = [](const char* label, int value, int y) {
        shadowText(std::string(label) + std::to_string(value), 229, y, 54, 48);
    };
    readOut("Pixel X=", state.scrollX, 109);
    readOut("Pixel Y=", state.scrollY, 119);
    readOut("Tile X=", state.scrollX / 16, 129);
    readOut("Tile Y=", state.scrollY / 16, 139);
}

} // namespace level
