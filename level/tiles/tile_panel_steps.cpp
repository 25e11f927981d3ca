/*
 * Pure arithmetic behind the panel buttons and arrow keys: each step is added as an int and then
 * clamped to the valid codes.
 */
#include "level/tiles/tile_panel_steps.h"

#include <algorithm>

#include "level/map/arrow_key_step.h"
#include "level/map/cell_code.h"

namespace level {

namespace {

int clampCell(int code) {
    return std::clamp(code, CellCodeFirst, CellCodeLast);
}

// Indexed by button number; entry 0 only fills the place of "no button".
constexpr int ButtonSteps[] = {0, 1000, 100, 10, 1, -1000, -100, -10, -1};

} // namespace

int tilePanelButton(int x, int y) {
    // y / 160 is 0 in the upper row and 1 in the lower: (55, 167) gives 39 / 8 + 4 = 8.
    if (y >= 152 && y <= 167 && x >= 24 && x <= 55) return (x - 16) / 8 + 4 * (y / 160);
    if (x >= 60 && x <= 67) {
        if (y >= 148 && y <= 155) return 9;
        if (y >= 156 && y <= 163) return 10;
    }
    return 0;
}

int applyTilePanelButton(int currentCell, int button) {
    if (button >= 1 && button <= 8) return clampCell(currentCell + ButtonSteps[button]);
    if (button == 9) return clampCell(nextRangeStart(currentCell));
    if (button == 10) return clampCell(previousRangeStart(currentCell));
    return currentCell;
}

int applyCellKey(int currentCell, const std::string& key) {
    const int step = arrowKeyStep(key);
    // A step of 0 means no arrow key, and the code then passes through unclamped.
    return step == 0 ? currentCell : clampCell(currentCell + step);
}

} // namespace level
