// Writing a level as a Tiled map (TMX): an orthogonal map of 16 x 16 tiles the level's size in
// tiles, with the image layer "background", the tile layers "second" and "main" (map planes 1
// and 0, in CSV), the object layer "objects" and the settings words and text as map
// properties; layers in the order the editor's preview composes them.
#pragma once

#include <string>

#include "level/data/level_data.h"
#include "tools/zone_tmx/tmx_map.h"

namespace zone_tmx {

struct MapFiles {
    std::string cellsImage;      // the tile set's PNG, as the map names it
    std::string backgroundImage; // the background's PNG
};

// The first cell of the level whose code the tile set has no tile for ("cell 3,7 of the second
// layer holds code 2000, which is no cell code (0..1755)"), or "".
std::string firstCodeWithoutTile(const level::LevelSettings& settings, const level::TileMap& cells);

// The TMX text of the level, with the map's background in colour 0 of `colours`.
std::string tmxText(const StoredLevel& level, const level::Palette& colours, const MapFiles& files);

} // namespace zone_tmx
