// Controls as data: each mode lists its controls as rectangles with ids, and one hit test
// per pass turns the pointer into the hot id and, on a left press, the active id.
#pragma once

#include <span>

#include "level/controls/input_state.h"

namespace level {

struct ControlArea {
    int id;
    int x1, y1, x2, y2; // inclusive
};

bool inside(const ControlArea& area, int x, int y);

// Sets `hot` to the id of the first area under the pointer (left as it is when none is);
// a left press on it makes it the active id too. Returns the id found, or 0.
int hitTest(std::span<const ControlArea> areas, const InputState& input, ControlIds& ids, int& hot);

// A control is drawn pressed while it is both hot and active.
inline bool shownPressed(const ControlIds& ids, int hot, int id) {
    return hot == id && ids.active == id;
}
// A control acts on the left release while it is hot and was the one pressed.
inline bool releasedOn(const InputState& input, const ControlIds& ids, int hot, int id) {
    return input.left == ButtonReleased && shownPressed(ids, hot, id);
}

} // namespace level
