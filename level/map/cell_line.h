// The cells a straight drag passes between two cells of the map, so a fast pointer that jumps
// several cells in one pass still leaves no gaps.
#pragma once

#include <cstdlib>

namespace level {

struct FieldCell {
    int column = 0;
    int row = 0;
};

// Calls visit(cell) for every cell of Bresenham's line from `from` to `to`, both included.
template <class Visit> void forCellsOnLine(FieldCell from, FieldCell to, Visit visit) {
    const int dx = std::abs(to.column - from.column), dy = -std::abs(to.row - from.row);
    const int stepX = from.column < to.column ? 1 : -1, stepY = from.row < to.row ? 1 : -1;
    int error = dx + dy;
    FieldCell at = from;
    for (;;) {
        visit(at);
        if (at.column == to.column && at.row == to.row) return;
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
}

} // namespace level
