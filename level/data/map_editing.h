// What the tile modes keep between passes: the block of cell codes that "Z" copies and "X"
// pastes (shared by both planes and both modes), the selection rectangle that the right button
// drags, and the cell a left drag painted last. None of it is saved.
#pragma once

#include <array>
#include <cstdint>

#include "level/data/tile_map.h"

namespace level {

struct TileClipboard {
    // Cell (i, j) at index j * MapColumns + i; room for a whole plane with its border.
    std::array<int16_t, MapCells> cells{};
    int lastColumn = -1; // ClipLastCol: width - 1; below 0 the clipboard is empty
    int lastRow = -1;    // ClipLastRow: height - 1
};

inline bool clipboardEmpty(const TileClipboard& clip) {
    return clip.lastColumn < 0 || clip.lastRow < 0;
}

inline int16_t& clipboardCell(TileClipboard& clip, int i, int j) {
    return clip.cells[static_cast<size_t>(j * MapColumns + i)];
}

inline int16_t clipboardCell(const TileClipboard& clip, int i, int j) {
    return clip.cells[static_cast<size_t>(j * MapColumns + i)];
}

// In field pixels plus 16 (the screen position plus the scroll at the time of the drag),
// kept with x1 <= x2 and y1 <= y2.
struct SelectionRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The cell painted on the previous pass of a left drag: the next pass paints the line from
// there, so a fast pointer leaves no gaps.
struct PaintTrail {
    bool painting = false;
    int column = 0, row = 0;
};

// Where the right button went down: the selection spans from here to the pointer, so it may
// be dragged in any direction.
struct SelectionAnchor {
    int x = 0, y = 0;
};

struct MapEditing {
    TileClipboard clipboard;
    SelectionRect selection;
    SelectionAnchor anchor;
    PaintTrail trail;
};

} // namespace level
