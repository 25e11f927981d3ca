#include "level/map/edit_field.h"

#include <cstdlib>

#include "level/map/normalise.h"

namespace level {

namespace {

constexpr int TileSide = 16;

} // namespace

FieldCell cellUnderPointer(const EditorState& state, int x, int y) {
    const int sx = state[ScrollX], sy = state[ScrollY];
    return {(sx % TileSide + x - FieldLeft) / TileSide + sx / TileSide,
            (sy % TileSide + y - FieldTop) / TileSide + sy / TileSide};
}

FieldCell cursorPosition(const EditorState& state, int x, int y) {
    const int sx = state[ScrollX] % TileSide, sy = state[ScrollY] % TileSide;
    return {FieldLeft + ((sx + x - FieldLeft) & 0x7FF0) - sx,
            FieldTop + ((sy + y - FieldTop) & 0x7FF0) - sy};
}

bool paintLine(TileMap& map, int plane, FieldCell from, FieldCell to, int16_t code,
               const TileImages& images) {
    const int16_t painted = normaliseCell(code, images);
    bool changed = false;
    // Bresenham's line: every cell the straight path between the two cells passes.
    const int dx = std::abs(to.column - from.column), dy = -std::abs(to.row - from.row);
    const int stepX = from.column < to.column ? 1 : -1, stepY = from.row < to.row ? 1 : -1;
    int error = dx + dy;
    FieldCell at = from;
    for (;;) {
        if (inLevelMap(at.column, at.row)) {
            int16_t& cell = tileCell(map, plane, at.column, at.row);
            if (cell != painted) {
                cell = painted;
                changed = true;
            }
        }
        if (at.column == to.column && at.row == to.row) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.column += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.row += stepY;
        }
    }
    return changed;
}

int16_t pickCell(const TileMap& map, int plane, FieldCell cell, const TileImages& images) {
    if (!inLevelMap(cell.column, cell.row)) return 0;
    return normaliseCell(tileCell(map, plane, cell.column, cell.row), images);
}

} // namespace level
