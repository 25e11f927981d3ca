/*
 * Turns pointer positions into map cells or tile corners. Both conversions add the scroll's
 * remainder within a tile before rounding down, so they agree. Painting and picking pass codes
 * through normaliseCell.
 */
#include "level/map/edit_field.h"

#include "level/map/normalise.h"

namespace level {

namespace {

constexpr int TileSide = 16;

} // namespace

FieldCell cellUnderPointer(const EditorState& state, int x, int y) {
    const int sx = state.scrollX, sy = state.scrollY;
    return {(sx % TileSide + x - FieldLeft) / TileSide + sx / TileSide,
            (sy % TileSide + y - FieldTop) / TileSide + sy / TileSide};
}

FieldCell cursorPosition(const EditorState& state, int x, int y) {
    const int sx = state.scrollX % TileSide, sy = state.scrollY % TileSide;
    // The result holds screen pixels, not cell numbers: with scrollX 100 and x 28, 4 + 12 = 16
    // gives 16 + 16 - 4 = 28.
    return {FieldLeft + ((sx + x - FieldLeft) & 0x7FF0) - sx,
            FieldTop + ((sy + y - FieldTop) & 0x7FF0) - sy};
}

bool paintLine(TileMap& map, int plane, FieldCell from, FieldCell to, int16_t code,
               const TileImages& images) {
    const int16_t painted = normaliseCell(code, images);
    bool changed = false;
    forCellsOnLine(from, to, [&](FieldCell at) {
        // The line may start outside the map, so such cells are skipped and the walk goes on.
        if (!inLevelMap(at.column, at.row)) return;
        int16_t& cell = tileCell(map, plane, at.column, at.row);
        if (cell == painted) return;
        cell = painted;
        changed = true;
    });
    return changed;
}

int16_t pickCell(const TileMap& map, int plane, FieldCell cell, const TileImages& images) {
    if (!inLevelMap(cell.column, cell.row)) return 0;
    return normaliseCell(tileCell(map, plane, cell.column, cell.row), images);
}

} // namespace level
