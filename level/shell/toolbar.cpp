/*
 * Places the toolbar's controls for the pointer and copies their pictures to the frame layer. Mode
 * cells take their position from the mode table in both jobs. The music and exit buttons have
 * theirs written out in toolbarAreas and again in drawToolbar, so a move has to be made in both.
 */
#include "level/shell/toolbar.h"

#include <string>

#include "level/controls/drawing.h"
#include "level/shell/mode_table.h"

namespace level {

namespace {

constexpr int CellSize = 16;

void drawCell(const ToolbarCell& cell, bool pressed, int y, int width, int height) {
    const int sx = pressed ? cell.pressedX : cell.imageX;
    const int sy = pressed ? cell.pressedY : cell.imageY;
    kit::copyArea(cell.layer, sx, sy, sx + width - 1, sy + height - 1, FrameLayer, cell.x, y);
}

} // namespace

std::array<ControlArea, ModeCount + 2> toolbarAreas() {
    std::array<ControlArea, ModeCount + 2> areas{};
    for (const ModeRow& row : modeRows()) {
        // Stored by mode index, not by table order, so that entry i has id i + 1.
        areas[static_cast<size_t>(modeIndex(row.mode))] = {modeCellId(row.mode), row.cell.x, 0,
                                                           row.cell.x + CellSize - 1, 15};
    }
    areas[ModeCount] = {MusicButtonId, 240, 0, 255, 15};
    areas[ModeCount + 1] = {ExitButtonId, 264, 4, 295, 11};
    return areas;
}

void drawToolbar(const Editor& editor, const Shell& shell) {
    const EditorMode current = editor.data.editorState.mode;
    for (const ModeRow& row : modeRows())
        drawCell(row.cell, row.mode == current, 0, CellSize, CellSize);
    const int pageA = interfacePageLayer('A');
    drawCell({240, pageA, 256, 168, 256, 184}, editor.data.music.on, 0, CellSize, CellSize);
    // Armed alone is not enough: the button springs back while the pointer is off it.
    const bool exitPressed = shell.exitArmed && editor.ids.toolbarHot == ExitButtonId;
    drawCell({264, pageA, 256, 16, 288, 16}, exitPressed, 4, 32, 8);
}

void drawFrameRate(const Shell& shell) {
    shadowText("FPS: " + std::to_string(shell.frameRate.shown), 4, 4, 6, 4);
}

} // namespace level
