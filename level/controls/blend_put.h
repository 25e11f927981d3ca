// The translucent put that blend cells and the palette-effects mode share.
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

} // namespace level
