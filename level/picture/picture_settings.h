// The picture editor's settings (a PictureSettings for the background and one for the tile
// set, in the EditorState): their tools and values, the layers each picture lives in, and
// the window's zoom levels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "level/data/editor_state.h"

namespace level {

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
    return state.editedPicture == EditedPicture::TileSet;
}
// Kit layer of the picture being edited, and of its undo copy.
int editedLayer(const EditorState& state);
int undoLayer(const EditorState& state);
// The first of the 64 colours the edited picture brings (64 or 128).
int firstPictureColour(const EditorState& state);

// Brings the edited picture's settings into their ranges, so that a settings file from
// elsewhere cannot point the window, the tools or the selection outside the picture.
void limitPictureSettings(EditorState& state);

} // namespace level
