/*
 * Draws the toolbar by copying cell images from the interface pages to the frame, choosing the
 * normal or pressed image from the editor's state. ToolbarAreas gives the same cells as rectangles
 * with ids. The drawing positions and these rectangles are written separately and must be changed
 * together.
 */
#include "level/shell/toolbar.h"

#include <string>

#include "level/controls/drawing.h"

namespace level {

namespace {

constexpr int CellSize = 16;

// Mode 0 stands apart at 64, and the others follow from 96 in steps of 16, up to 208 for mode 8.
constexpr int modeCellX(int mode) {
    return mode == 0 ? 64 : 96 + CellSize * (mode - 1);
}

// Where each cell's images lie: page and top-left corner of the normal image; the pressed
// image is given for each.
struct CellImage {
    int layer;
    int x, y;
    int pressedX, pressedY;
};

// Mode 0's images lie side by side on the save-data page. The others lie on page A, normal at row
// 168 and pressed at 184; their columns jump from 240 (mode 5) to 272 (mode 6) because 256 holds
// the music button.
CellImage modeCellImage(int mode) {
    const int pageA = interfacePageLayer('A');
    if (mode == 0) return {SaveDataLayer, 240, 0, 256, 0};
    const int x = mode <= 5 ? 176 + CellSize * (mode - 1) : 272 + CellSize * (mode - 6);
    return {pageA, x, 168, x, 184};
}

void drawCell(const CellImage& image, bool pressed, int x, int y, int width, int height) {
    // The copy takes inclusive corners, hence the - 1 on width and height.
    const int sx = pressed ? image.pressedX : image.x;
    const int sy = pressed ? image.pressedY : image.y;
    kit::copyArea(image.layer, sx, sy, sx + width - 1, sy + height - 1, FrameLayer, x, y);
}

} // namespace

// The corners are inclusive: the exit button's 264..295 by 4..11 is the 32 x 8 area drawToolbar
// fills.
const std::array<ControlArea, ModeCount + 2> ToolbarAreas = {{
    {modeCellId(0), modeCellX(0), 0, modeCellX(0) + 15, 15},
    {modeCellId(1), modeCellX(1), 0, modeCellX(1) + 15, 15},
    {modeCellId(2), modeCellX(2), 0, modeCellX(2) + 15, 15},
    {modeCellId(3), modeCellX(3), 0, modeCellX(3) + 15, 15},
    {modeCellId(4), modeCellX(4), 0, modeCellX(4) + 15, 15},
    {modeCellId(5), modeCellX(5), 0, modeCellX(5) + 15, 15},
    {modeCellId(6), modeCellX(6), 0, modeCellX(6) + 15, 15},
    {modeCellId(7), modeCellX(7), 0, modeCellX(7) + 15, 15},
    {modeCellId(8), modeCellX(8), 0, modeCellX(8) + 15, 15},
    {MusicButtonId, 240, 0, 255, 15},
    {ExitButtonId, 264, 4, 295, 11},
}};

void drawToolbar(const Editor& editor, const Shell& shell) {
    const int current = editor.data.editorState[CurrentMode];
    for (int mode = 0; mode < ModeCount; ++mode)
        drawCell(modeCellImage(mode), mode == current, modeCellX(mode), 0, CellSize, CellSize);
    const int pageA = interfacePageLayer('A');
    drawCell({pageA, 256, 168, 256, 184}, editor.data.music.on, 240, 0, CellSize, CellSize);
    // toolbarHot is cleared at the start of each pass, so an armed button looks raised while the
    // pointer is off it.
    const bool exitPressed = shell.exitArmed && editor.ids.toolbarHot == ExitButtonId;
    drawCell({pageA, 256, 16, 288, 16}, exitPressed, 264, 4, 32, 8);
}

// Prints the stored number; runPass steps the frame rate after this call, so a new value shows one
// pass later.
void drawFrameRate(const Shell& shell) {
    shadowText("FPS: " + std::to_string(shell.frameRate.shown), 4, 4, 6, 4);
}

} // namespace level
