// What the level tools share: the world and sector a level is named by on their command lines,
// and a session in a game folder with the kit open and the level editor's fatal errors turned
// into messages.
#pragma once

#include <filesystem>
#include <string>

#include "level/data/fatal_error.h"
#include "level/data/level_data.h"

namespace tools {

// WORLD: a letter A..E (either case) or a digit 0..4.
bool parseWorld(const std::string& text, int& world);
// LEVEL: a sector X,Y of the world map, each 0..15.
bool parseSector(const std::string& text, int& x, int& y);
// Both, with the reason when one is wrong.
bool parseLevelPlace(const std::string& worldText, const std::string& sectorText, int& world,
                     int& sectorX, int& sectorY, std::string& error);

// Enters the game folder and opens the kit without a window, with the level editor's layers
// and its frame; closes the kit and goes back to the folder the tool started in when it ends,
// whatever happens. While it lives, a fatal error of the level code is kept as a message.
struct LevelSession {
    std::filesystem::path previous;
    level::FatalHandler handler = nullptr;
    bool handlerSet = false;
    ~LevelSession();
};

// Returns "" when the session is open, else what went wrong.
std::string openLevelSession(LevelSession& session, const std::string& gameDirectory);
// The message of the last fatal error in the session.
const std::string& sessionFatalMessage();

// The maps of the world and the record of the level covering the sector, as the editor loads
// them; "no level covers sector X,Y of world W" when the sector holds none. A save that a kill
// cut short is settled first, as the editor's start-up does.
std::string loadWorldLevel(level::LevelData& data, int world, int sectorX, int sectorY);

// Everything the editor reads for one level, in the order of its start-up, the tile set
// rendered and the translucency table made, so the level can be drawn as the editor shows it.
std::string loadLevelAsShown(level::LevelData& data, int world, int sectorX, int sectorY);

} // namespace tools
