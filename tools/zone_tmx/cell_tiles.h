// The tile set of cell codes: each code drawn as the editor draws it at pass 0 in the level's
// colours, and the animation of each animated code as Tiled plays it.
#pragma once

#include <cstdint>
#include <vector>

#include "level/data/level_data.h"

namespace zone_tmx {

// The image of the tile set: TilesetColumns x TilesetRows tiles of 16 x 16, 0xAARRGGBB. Colour
// 0 of transparent and blended tiles is transparent; the translucent colours 129..136 of a
// blended tile are its colour at the colour's opacity (the editor mixes them with what lies
// behind); fast-put tiles and colour boxes are opaque.
std::vector<uint32_t> cellTilesImage(const level::LevelData& data);

struct AnimationFrame {
    int tile = 0;     // the tile id (a code that always looks like this frame)
    int duration = 0; // milliseconds
};

// The frames of `code` over the 64 passes of the animation cycle at 70 passes a second, each
// frame the code that always shows that look. Empty for a code whose look never changes.
std::vector<AnimationFrame> cellAnimation(int code);

} // namespace zone_tmx
