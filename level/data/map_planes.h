// Where a level lies in the five world-map planes (kit layers 6..10).
//
// Tile area, rows 0..159, columns 0..287: pixel (tx, ty) belongs to world tile (tx, ty).
// Plane 0 holds the object byte, planes 1 and 2 the low and high byte of the plane-0 cell
// code, planes 3 and 4 those of the plane-1 code.
// Record area, rows 160..191: sector (sx, sy) owns 36 bytes, byte k at pixel
// (18 sx + k mod 18, 160 + 2 sy + k div 18). Planes 0 and 1 hold the level's settings (their
// codec is level_settings_codec.h), plane 2 the characters of the level text (0 beyond its end).
#pragma once

#include <string>

#include "level/data/level_settings.h"
#include "level/data/level_settings_codec.h"
#include "level/data/tile_map.h"

namespace level {

constexpr int RecordAreaTop = 160;
constexpr int RecordBytes = LevelRecordBytes;

// Whether the record of sector (x, y) holds a level (its SectorsAcross byte is not 0).
// A sector outside the world holds none.
bool sectorHoldsLevel(int sectorX, int sectorY);

// A sector outside the 16 x 16 world reads as an empty record (no level).
void readSectorRecord(int sectorX, int sectorY, LevelSettings& settings, std::string& text);
// Writes the record; sectors outside the world are left alone.
void writeSectorRecord(int sectorX, int sectorY, const LevelSettings& settings,
                       const std::string& text);

// The level's cells: columns 0 .. 18 x SectorsAcross - 1 and rows 0 .. 10 x SectorsDown - 1,
// cell (c, r) at world tile (18 x LevelSectorX + c, 10 x LevelSectorY + r). Cells that would
// lie outside the map's 72 x 40 level cells or outside the world's tile area are skipped, so
// a damaged record cannot reach beyond either; cells not visited keep their values.
void readLevelCells(const LevelSettings& settings, TileMap& tiles, ObjectMap& objects);
void writeLevelCells(const LevelSettings& settings, const TileMap& tiles, const ObjectMap& objects);

// The record goes into every sector that the level covers.
void writeLevelRecords(const LevelSettings& settings, const std::string& text);

} // namespace level
