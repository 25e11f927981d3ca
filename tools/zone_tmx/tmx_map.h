// The shape of the Tiled map that zone2tmx writes and tmx2zone reads: the names of its layers
// and properties, the tile set of cell codes, and the files written beside the map. Both
// directions take them from here, so they cannot drift apart.
#pragma once

#include <string>
#include <string_view>

#include "level/data/level_settings.h"
#include "level/data/tile_map.h"
#include "level/map/cell_code.h"

namespace zone_tmx {

// A level as the map planes hold it: its record and its cells. The map is made from and read
// into this, never from the words as the editor holds them after loading (it brings some into
// their ranges), so a map comes back as the same bytes.
struct StoredLevel {
    level::LevelSettings settings{};
    std::string text; // LevelText, CP437
    level::TileMap cells{};
    level::ObjectMap objects{};
};

constexpr char BackgroundLayer[] = "background"; // an image layer: the background picture
constexpr char SecondLayer[] = "second";         // map plane 1
constexpr char MainLayer[] = "main";             // map plane 0
constexpr char ObjectLayer[] = "objects";        // one object per object cell
constexpr char ObjectProperty[] = "object";      // an object's number (also its name)
constexpr char TextProperty[] = "LevelText";     // the level's text, a map property

// One tile set, "cells": tile n is cell code n drawn as the editor draws it at pass 0, so a
// cell's global tile id is FirstGid + its code and an empty cell (code 0) is Tiled's empty 0.
// The image has 32 tiles a row; the last row is filled up with empty tiles.
constexpr char CellTileset[] = "cells";
constexpr int FirstGid = 1;
constexpr int TileSide = 16;
constexpr int TilesetColumns = 32;
constexpr int CellCodes = level::CellCodeLast + 1; // 0..1755
constexpr int TilesetRows = (CellCodes + TilesetColumns - 1) / TilesetColumns;
constexpr int TilesetTiles = TilesetColumns * TilesetRows;

// The map property of settings word 0..71: the word's name in the level code
// ("BgScrollMode"), the translucent colour's number for words 46..69 ("TransOpacity129"),
// "Word70" and "Word71" for the two words without a meaning.
std::string settingsProperty(int word);
// The word of a property name, or -1.
int settingsWord(std::string_view property);

// The PNG files beside OUT.tmx, by the name they have in the map ("level-cells.png").
std::string cellsImageName(const std::string& tmxPath);
std::string backgroundImageName(const std::string& tmxPath);

} // namespace zone_tmx
