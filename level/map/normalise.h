// The placing rule of plain tile codes: a cell whose image is fully opaque takes the fast put,
// a cell whose image is empty holds no tile at all. Painting, picking, pasting and the tile-set
// render all store codes through it.
#pragma once

#include <cstdint>

#include "level/data/level_data.h"
#include "level/data/tile_map.h"

namespace level {

constexpr int PlainTileFirst = 1;
constexpr int PlainTileLast = TileImageCount; // 216
constexpr int FastPutOffset = 1080;           // code n + 1080 is the fast put of image n

// Only plain codes 1..216 are examined; every other code comes back unchanged. Plain code n
// becomes n + 1080 when all 256 pixels of image n are non-zero, 0 when none is, else stays n.
int16_t normaliseCell(int16_t code, const TileImages& images);

// The columns and rows of the map that the tile-set render normalises: the 4 x 4 sectors,
// whatever the level's size, without the border.
constexpr int NormaliseColumns = 72;
constexpr int NormaliseRows = 40;

// Normalises rows 0..39 of `column` (0..71) in both planes.
void normaliseColumn(TileMap& map, const TileImages& images, int column);

} // namespace level
