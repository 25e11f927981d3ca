/*
 * Finds the control under the pointer by walking the areas in list order, so where areas overlap
 * the earlier one wins.
 */
#include "level/controls/control_areas.h"

namespace level {

bool inside(const ControlArea& area, int x, int y) {
    return x >= area.x1 && x <= area.x2 && y >= area.y1 && y <= area.y2;
}

int hitTest(std::span<const ControlArea> areas, const InputState& input, ControlIds& ids,
            int& hot) {
    for (const ControlArea& area : areas) {
        if (!inside(area, input.pointerX, input.pointerY)) continue;
        hot = area.id;
        // Only the pass of the press sets this; a held button keeps the earlier id.
        if (input.left == ButtonPressed) ids.active = area.id;
        return area.id;
    }
    return 0;
}

} // namespace level
