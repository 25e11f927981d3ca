// What the level tools share: the world and sector a level is named by on their command lines,
// and loading a level in a game session (game_session.h); a loader's failure is the session's
// message.
#pragma once

#include <string>

#include "level/data/level_data.h"

namespace tools {

// WORLD: a letter A..E (either case) or a digit 0..4.
bool parseWorld(const std::string& text, int& world);
// LEVEL: a sector X,Y of the world map, each 0..15.
bool parseSector(const std::string& text, int& x, int& y);
// Both, with the reason when one is wrong.
bool parseLevelPlace(const std::string& worldText, const std::string& sectorText, int& world,
                     int& sectorX, int& sectorY, std::string& error);

// The maps of the world and the record of the level covering the sector, as the editor loads
// them; "no level covers sector X,Y of world W" when the sector holds none. A save that a kill
// cut short is settled first, as the editor's start-up does.
std::string loadWorldLevel(level::LevelData& data, int world, int sectorX, int sectorY);

// Everything the editor reads for one level, in the order of its start-up, the tile set
// rendered and the translucency table made, so the level can be drawn as the editor shows it.
std::string loadLevelAsShown(level::LevelData& data, int world, int sectorX, int sectorY);

} // namespace tools
