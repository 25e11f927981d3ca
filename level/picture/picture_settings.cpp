/*
 * Chooses the layer, the undo layer and the first colour by whether the tile set or the background
 * is being edited, and forces the edited picture's settings into range. The other picture's
 * settings are not touched until it is the edited one.
 */
#include "level/picture/picture_settings.h"

#include <algorithm>

#include "level/data/level_data.h"

namespace level {

namespace {

void limit(int16_t& value, int low, int high) {
    value = static_cast<int16_t>(std::clamp<int>(value, low, high));
}

// Numbers 10..19 between the two groups are no tools; a stored 12 is turned into the pen.
bool knownTool(int tool) {
    return (tool >= PenTool && tool <= PasteTool) ||
           (tool >= FirstDitherTool && tool <= LastDitherTool);
}

} // namespace

int editedLayer(const EditorState& state) {
    return tileSetEdited(state) ? TileSetLayer : BackgroundLayer;
}

int undoLayer(const EditorState& state) {
    return tileSetEdited(state) ? TileSetUndoLayer : BackgroundUndoLayer;
}

int firstPictureColour(const EditorState& state) {
    return tileSetEdited(state) ? TileSetFirstColour : BackgroundFirstColour;
}

void limitPictureSettings(EditorState& state) {
    PictureSettings& p = editedSettings(state);
    limit(p.pasteMode, SolidPaste, TransparentPaste);
    if (!knownTool(p.tool)) p.tool = PenTool;
    limit(p.size, 0, 3);
    limit(p.zoom, 0, ZoomLevels - 1);
    limit(p.previousZoom, 0, ZoomLevels - 1);
    // The bound is the largest extent, whatever the zoom level, since a running animation passes
    // through sizes between two levels.
    limit(p.extentX, 0, ZoomExtentX[0]);
    limit(p.extentY, 0, ZoomExtentY[0]);
    limit(p.originX, 0, PictureLastX);
    limit(p.originY, 0, PictureLastY);
    limit(p.selectionX1, 0, PictureLastX);
    limit(p.selectionX2, 0, PictureLastX);
    limit(p.selectionY1, 0, PictureLastY);
    limit(p.selectionY2, 0, PictureLastY);
    // Sorted after limiting, which gives the x1 <= x2 that PictureRect asks for: 200 and 50 become
    // 50 and 200.
    if (p.selectionX1 > p.selectionX2) std::swap(p.selectionX1, p.selectionX2);
    if (p.selectionY1 > p.selectionY2) std::swap(p.selectionY1, p.selectionY2);
}

} // namespace level
