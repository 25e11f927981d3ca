// Drawing one map cell on a layer (the off-screen frame in every view), and the translucent
// put that blend cells and the palette-effects mode share.
#pragma once

#include <array>
#include <cstdint>

#include "level/data/level_data.h"

namespace level {

using BlendTableType = std::array<int16_t, 8 * 256>;

// Pixels of colours 129..136 become BlendTable[(s - 129) * 256 + d] over the pixel d already
// there; other pixels are themselves. A result of 0 leaves the pixel as it was. The tile is
// written straight into the layer's memory without clipping: callers keep it inside.
void blendPut(int layer, int x, int y, const SpriteBlock& image, const BlendTableType& table);

// Draws `code` as it looks at `tick` with its top-left corner at (x, y). Transparent cells
// clip; fast-put and blend cells do not, so callers place them inside the 320 x 200 layer.
void drawCell(int layer, int x, int y, int code, int tick, const LevelData& data);

} // namespace level
