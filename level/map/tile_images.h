// The tile set picture (layer 12) cut into the images the map draws: tile images 1..216 and
// the 16 small images of the object view.
#pragma once

#include "level/data/level_data.h"

namespace level {

// Rows 0..5 of the picture hold 16 tiles each (images 1..96), rows 6..11 hold 20
// (images 97..216).
void cutTileImages(TileImages& images);
// Small image k (0..15) is the 8 x 8 block at x 0, 8, 112, 120 (k mod 4) and y 64, 72, 176,
// 184 (k div 4).
void cutSmallTileImages(SmallTileImages& images);

} // namespace level
