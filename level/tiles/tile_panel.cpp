/*
 * Handles presses on the tile panel and draws it from CurrentCell. Input turns the pointer into a
 * button number and lets applyTilePanelButton work out the new code; drawing shows that code as
 * digits, tiles and range text. Hot and active ids link the two, as they decide which arrow looks
 * pressed.
 */
#include "level/tiles/tile_panel.h"

#include "kit/kit.h"
#include "level/controls/control_areas.h"
#include "level/controls/drawing.h"
#include "level/controls/panel_drawing.h"
#include "level/map/cell_code.h"
#include "level/map/cell_draw.h"
#include "level/tiles/tile_panel_steps.h"

namespace level {

namespace {

struct PanelArrow {
    int button;
    ArrowIcon icon;
    int x, y;
};

// Each position is the upper left corner of the 8 x 8 square that tilePanelButton tests for that
// number, so move both together. Button 6 at (32, 160) is (32 - 16) / 8 + 4 = 6 there.
constexpr PanelArrow PanelArrows[] = {
    {1, ArrowUp, 24, 152},    {2, ArrowUp, 32, 152},   {3, ArrowUp, 40, 152},
    {4, ArrowUp, 48, 152},    {9, ArrowUp, 60, 148},   {5, ArrowDown, 24, 160},
    {6, ArrowDown, 32, 160},  {7, ArrowDown, 40, 160}, {8, ArrowDown, 48, 160},
    {10, ArrowDown, 60, 156},
};

} // namespace

void tilePanelInput(Editor& editor) {
    const InputState& input = editor.input;
    // Between the buttons this is 18 + 0, an id that can become active but changes nothing.
    const int id = TilePanelButtonBaseId + tilePanelButton(input.pointerX, input.pointerY);
    editor.ids.modeHot = id;
    if (input.left == ButtonPressed) editor.ids.active = id;
    // Sliding to another button changes id but not the active one, so pulses stop acting until the
    // pointer returns.
    if (input.clickPulse && editor.ids.active == id) {
        int16_t& cell = editor.data.editorState.currentCell;
        cell = static_cast<int16_t>(applyTilePanelButton(cell, id - TilePanelButtonBaseId));
    }
}

void drawTilePanel(const Editor& editor) {
    const int code = editor.data.editorState.currentCell;
    const int tick = editor.animation.animTick;
    kit::filledBox(FrameLayer, 24, 64, 71, 143, 224);
    kit::filledBox(FrameLayer, 24, 144, 71, 167, 7);
    drawPanelFrame(23, 63, 72, 168);
    shadowText(zeroPadded(code, 4), 28, 144, 23, 0);
    // Nine copies side by side show how the tile joins itself; the single one below shows it
    // alone.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            drawCell(FrameLayer, 24 + 16 * i, 64 + 16 * j, code, tick, editor.data);
    drawCell(FrameLayer, 40, 120, code, tick, editor.data);
    for (const PanelArrow& arrow : PanelArrows)
        drawArrow(
            editor.data, arrow.icon, arrow.x, arrow.y,
            shownPressed(editor.ids, editor.ids.modeHot, TilePanelButtonBaseId + arrow.button));
    // Cleared on every draw, since a code without range text would otherwise leave the previous
    // text standing.
    kit::filledBox(FrameLayer, 176, 191, 292, 199, 0);
    const std::string_view text = cellRangeText(code);
    if (!text.empty()) shadowText(text, 180, 192, 54, 50);
}

} // namespace level
