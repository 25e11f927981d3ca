/*
 * Handles one input pass and one drawing pass of the sector preview, both working on the same
 * LevelData. Input turns a held left button into view movement through stepPreviewDrag and a right
 * click into a new demo start. Drawing composes the level at the resulting view and prints the
 * hints over it. Click and picture both take the view from viewPixels, so a click hits the cell
 * shown under the pointer.
 */
#include "level/preview/preview_mode.h"

#include <algorithm>

#include "level/controls/drawing.h"
#include "level/map/edit_field.h"
#include "level/preview/preview_steer.h"
#include "level/preview/sector_view.h"

namespace level {

namespace {

constexpr int CellMask = 0x7FF0; // the top-left corner of a 16-pixel cell

struct ViewPixels {
    int x, y;
};

// PreviewX and PreviewY in pixels, kept within the level even if the words came from elsewhere.
ViewPixels viewPixels(const LevelData& data) {
    // The clamp is done in sixteenths of a pixel and the division comes last: a limit of 4608
    // gives pixel 288.
    const PreviewLimits limits = previewLimits(data.settings);
    return {std::clamp<int>(data.editorState.previewX, 0, limits.x) / 16,
            std::clamp<int>(data.editorState.previewY, 0, limits.y) / 16};
}

} // namespace

void previewModeInput(Editor& editor) {
    const InputState& input = editor.input;
    LevelData& data = editor.data;
    const int px = input.pointerX, py = input.pointerY;
    if (inField(px, py)) {
        editor.ids.modeHot = PreviewFieldId;
        if (input.left == ButtonPressed) editor.ids.active = PreviewFieldId;
    }
    // Both ids are needed: active remembers that the press began on the field, hot that the
    // pointer is there now, so leaving the field only pauses the drag.
    if (editor.ids.modeHot == PreviewFieldId && editor.ids.active == PreviewFieldId)
        stepPreviewDrag(data, px, py);
    const int k = demoShown(data);
    if (k < 0 || input.right != ButtonPressed || editor.ids.modeHot != PreviewFieldId) return;
    const ViewPixels view = viewPixels(data);
    // The pointer is in screen pixels and the field begins at 16, so a start is 16 more than its
    // map pixel: 40 + 60 = 100 is cut to 96, which is map column 5.
    const DemoStart start{(view.x + px) & CellMask, (view.y + py) & CellMask};
    const DemoStart before = demoStart(data.demoVariables, k);
    if (start.x == before.x && start.y == before.y) return;
    setDemoStart(data.demoVariables, k, start);
    markChanged(data);
}

void drawPreviewMode(Editor& editor) {
    LevelData& data = editor.data;
    LevelSettings& s = data.settings;
    // Shown in BackG the depth is folded into 0..16 and kept so.
    if (s.secondLayer.mode == BackSecondLayer) {
        const int depth = backLayerDepth(s.secondLayer.depth);
        // Folding a folded depth gives the same value, so later passes do not mark the level
        // again.
        if (depth != s.secondLayer.depth) {
            s.secondLayer.depth = static_cast<int16_t>(depth);
            markChanged(data);
        }
    }
    const ViewPixels view = viewPixels(data);
    drawSectorView(data, editor.animation, view.x, view.y);
    drawFrameBorder();
    shadowText("PREVIEW OF SECTOR", 40, 176, 22, 20);
    shadowText("(Drag mouse w/ left button on field to scroll)", 40, 184, 55, 50);
    if (demoShown(data) >= 0)
        shadowText("(Right-click for Mira's DEMO coordinates)", 40, 192, 55, 50);
}

} // namespace level
