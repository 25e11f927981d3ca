// The picture editor's settings: 14 EditorState words for the background (26..39) and 14 for
// the tile set (40..53), the layers each picture lives in, and the window's zoom levels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "level/data/editor_state.h"

namespace level {

// Offsets of the settings words from the picture's first word.
enum PictureWord : int {
    CurrentColourWord = 0, // 0 or 64..191
    PasteModeWord = 1,     // 0 solid, 1 transparent
    ToolWord = 2,
    SizeWord = 3,         // output size index 0..3: 1, 2, 4, 8 pixels
    ZoomWord = 4,         // 0..3: 1x, 2x, 4x, 8x
    PreviousZoomWord = 5, // where the zoom animation starts
    ExtentXWord = 6,      // width - 1 of the picture part shown
    ExtentYWord = 7,      // height - 1
    OriginXWord = 8,      // picture point at the window's top-left pixel
    OriginYWord = 9,
    SelectionX1Word = 10, // selection x1, y1, x2, y2 (sorted)
    SelectionY1Word = 11,
    SelectionX2Word = 12,
    SelectionY2Word = 13,
};

enum PictureTool : int {
    PenTool = 0,
    LineTool = 1,
    BoxTool = 2,
    FilledBoxTool = 3,
    CircleTool = 4,
    FilledCircleTool = 5,
    SprayTool = 6,
    PaintTool = 7,
    SelectTool = 8,
    PasteTool = 9,
    FirstDitherTool = 20, // dithering pens 0..3 are tools 20..23
    LastDitherTool = 23,
};

constexpr int SolidPaste = 0;
constexpr int TransparentPaste = 1;

// The window on the picture, on the screen.
constexpr int WindowLeft = 16, WindowTop = 16, WindowRight = 255, WindowBottom = 127;
constexpr int WindowWidth = 240, WindowHeight = 112;
// Only rows 0..191 of a picture can be shown or reached.
constexpr int PictureLastX = 319, PictureLastY = 191;

constexpr int ZoomLevels = 4;
constexpr std::array<int, ZoomLevels> ZoomFactors = {1, 2, 4, 8};
constexpr std::array<int, ZoomLevels> ZoomExtentX = {239, 119, 59, 29};
constexpr std::array<int, ZoomLevels> ZoomExtentY = {111, 55, 27, 13};
constexpr std::array<int, 4> OutputSizes = {1, 2, 4, 8};

constexpr bool tileSetEdited(const EditorState& state) {
    return state[EditedPicture] == 1;
}
// The first settings word of the picture being edited.
constexpr int pictureSettings(const EditorState& state) {
    return tileSetEdited(state) ? TileSetEditorSettings : BackgroundEditorSettings;
}
inline int16_t& pictureWord(EditorState& state, PictureWord word) {
    return state[static_cast<size_t>(pictureSettings(state) + word)];
}
inline int pictureWord(const EditorState& state, PictureWord word) {
    return state[static_cast<size_t>(pictureSettings(state) + word)];
}
// Kit layer of the picture being edited, and of its undo copy.
int editedLayer(const EditorState& state);
int undoLayer(const EditorState& state);
// The first of the 64 colours the edited picture brings (64 or 128).
int firstPictureColour(const EditorState& state);

// Brings the edited picture's words into their ranges, so that a settings file from
// elsewhere cannot point the window, the tools or the selection outside the picture.
void limitPictureSettings(EditorState& state);

} // namespace level
