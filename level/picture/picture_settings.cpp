#include "level/picture/picture_settings.h"

#include <algorithm>

#include "level/data/level_data.h"

namespace level {

namespace {

void limit(EditorState& state, PictureWord word, int low, int high) {
    int16_t& value = pictureWord(state, word);
    value = static_cast<int16_t>(std::clamp<int>(value, low, high));
}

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
    state[EditedPicture] = tileSetEdited(state) ? 1 : 0;
    limit(state, PasteModeWord, SolidPaste, TransparentPaste);
    if (!knownTool(pictureWord(state, ToolWord))) pictureWord(state, ToolWord) = PenTool;
    limit(state, SizeWord, 0, 3);
    limit(state, ZoomWord, 0, ZoomLevels - 1);
    limit(state, PreviousZoomWord, 0, ZoomLevels - 1);
    limit(state, ExtentXWord, 0, ZoomExtentX[0]);
    limit(state, ExtentYWord, 0, ZoomExtentY[0]);
    limit(state, OriginXWord, 0, PictureLastX);
    limit(state, OriginYWord, 0, PictureLastY);
    limit(state, SelectionX1Word, 0, PictureLastX);
    limit(state, SelectionX2Word, 0, PictureLastX);
    limit(state, SelectionY1Word, 0, PictureLastY);
    limit(state, SelectionY2Word, 0, PictureLastY);
    int16_t& x1 = pictureWord(state, SelectionX1Word);
    int16_t& x2 = pictureWord(state, SelectionX2Word);
    int16_t& y1 = pictureWord(state, SelectionY1Word);
    int16_t& y2 = pictureWord(state, SelectionY2Word);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
}

} // namespace level
