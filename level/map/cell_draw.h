// Drawing one map cell on a layer (the off-screen frame in every view).
#pragma once

#include "level/controls/blend_put.h"
#include "level/data/level_data.h"

namespace level {

// Draws `code` as it looks at `tick` with its top-left corner at (x, y). Transparent cells
// clip; fast-put and blend cells do not, so callers place them inside the 320 x 200 layer.
void drawCell(int layer, int x, int y, int code, int tick, const LevelData& data);

} // namespace level
