// The edit field of the tile modes: 18 x 10 tiles at x 16..303, y 16..175, moved over the
// map by ScrollX and ScrollY; the cell under the pointer, painting and picking.
#pragma once

#include <cstdint>

#include "level/data/editor_state.h"
#include "level/data/level_data.h"
#include "level/data/tile_map.h"
#include "level/map/cell_line.h"

namespace level {

constexpr int FieldLeft = 16;
constexpr int FieldTop = 16;
constexpr int FieldRight = 303;
constexpr int FieldBottom = 175;
constexpr int FieldColumns = 19; // drawn, counting the one the scroll shows in part
constexpr int FieldRows = 11;
constexpr int FieldId = 18; // the hot id of the edit field in the modes that edit the map

constexpr bool inField(int x, int y) {
    return x >= FieldLeft && x <= FieldRight && y >= FieldTop && y <= FieldBottom;
}

// The map cell under the screen position (x, y) of the field.
FieldCell cellUnderPointer(const EditorState& state, int x, int y);

// The screen position of the top-left corner of the pointer's cell.
FieldCell cursorPosition(const EditorState& state, int x, int y);

// Paints every cell on the line from `from` to `to` (both included) with normalise(code).
// Returns whether any cell changed.
bool paintLine(TileMap& map, int plane, FieldCell from, FieldCell to, int16_t code,
               const TileImages& images);

// The code a right click picks up: the cell's code through normalise.
int16_t pickCell(const TileMap& map, int plane, FieldCell cell, const TileImages& images);

} // namespace level
