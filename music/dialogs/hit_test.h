// Where the pointer is on the text screen: a value inside a range, and which control of a
// table of cell rectangles it is over.
#pragma once

#include <span>

namespace music {

constexpr bool inside(int value, int low, int high) {
    return value >= low && value <= high;
}

// A control's cells: rows top..bottom and columns left..right, counting from 1.
struct HitBox {
    int id;
    int top, left, bottom, right;
};

// The id of the first box holding (row, column); 0 when none does.
constexpr int hitTest(std::span<const HitBox> boxes, int row, int column) {
    for (const HitBox& box : boxes)
        if (inside(row, box.top, box.bottom) && inside(column, box.left, box.right)) return box.id;
    return 0;
}

} // namespace music
