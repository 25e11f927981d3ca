// Reading a Tiled map back into a level: the map zone2tmx writes, edited and saved by Tiled.
// Everything is checked against what the level can hold before anything is taken.
#pragma once

#include <string>

#include "level/data/level_data.h"
#include "tools/zone_tmx/tmx_map.h"

namespace zone_tmx {

// Reads the TMX text for the level whose record is `level`. The map must be orthogonal, of
// 16 x 16 tiles, the level's size in tiles; its one tile set the cells tile set; its layers
// "background" (not read: pictures come in through png2pic), "second" and "main" in CSV with
// cell codes only (no flips), and "objects" with one object at the top-left corner of a cell
// of the level per object cell, numbered 1..255 by its property "object" or its name; its
// properties every settings word (0..255; the level's place and size as they are) and the
// text (at most 36 characters of code page 437 from code 32). Returns "" when the map fits,
// else the first place that does not. The cells outside the level stay 0.
std::string readTmx(const std::string& xml, const level::LevelSettings& level,
                    StoredLevel& imported);

} // namespace zone_tmx
