/*
 * Parses the world and sector a tool is given and loads that level into a LevelData.
 * loadLevelAsShown reads the font, pages and pictures first, calls loadWorldLevel for the maps and
 * the level, then derives the rendered tile set and the tables. Loaders report failure through the
 * session's message, which these functions return, so startGameSession has to come first; an empty
 * string means done.
 */
#include "tools/level_session/level_session.h"

#include <cctype>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/interface_images.h"
#include "level/data/level_files.h"
#include "level/data/level_loading.h"
#include "level/data/level_saving.h"
#include "level/data/map_planes.h"
#include "level/data/world.h"
#include "level/palette/blend_table.h"
#include "level/shell/angle_tables.h"
#include "level/shell/tile_set_render.h"
#include "tools/command_line/command_line.h"
#include "tools/level_session/game_session.h"

namespace tools {

bool parseWorld(const std::string& text, int& world) {
    if (text.size() != 1) return false;
    // toupper is undefined for a negative char, hence the cast. "c" becomes 'C' and gives world 2,
    // as does "2".
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (c >= 'A' && c < 'A' + level::WorldCount)
        world = c - 'A';
    else if (c >= '0' && c < '0' + level::WorldCount)
        world = c - '0';
    else
        return false;
    return true;
}

bool parseSector(const std::string& text, int& x, int& y) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    long sx = 0, sy = 0;
    const long last = level::SectorsPerWorldSide - 1;
    if (!parseNumber(text.substr(0, comma), 0, last, sx) ||
        !parseNumber(text.substr(comma + 1), 0, last, sy))
        return false;
    // Written only once both halves have parsed, so a refused text leaves the caller's x and y
    // alone.
    x = static_cast<int>(sx);
    y = static_cast<int>(sy);
    return true;
}

bool parseLevelPlace(const std::string& worldText, const std::string& sectorText, int& world,
                     int& sectorX, int& sectorY, std::string& error) {
    if (!parseWorld(worldText, world)) {
        error = "WORLD must be a letter A..E or a digit 0..4, not \"" + worldText + "\"";
        return false;
    }
    if (!parseSector(sectorText, sectorX, sectorY)) {
        error =
            "LEVEL must be a sector X,Y of the world map, each 0..15, not \"" + sectorText + "\"";
        return false;
    }
    return true;
}

std::string loadWorldLevel(level::LevelData& data, int world, int sectorX, int sectorY) {
    using namespace level;
    if (!finishInterruptedSaves() || !loadWorld(data, worldLetter(world)))
        return gameSessionMessage();
    LevelSettings record{};
    std::string text;
    readSectorRecord(sectorX, sectorY, record, text);
    // A width of 0 is how an empty sector shows, so it is tested before loadLevel runs.
    if (record.sectorsAcross == 0)
        return "no level covers sector " + std::to_string(sectorX) + "," + std::to_string(sectorY) +
               " of world " + worldLetter(world);
    loadLevel(data, sectorX, sectorY);
    return "";
}

std::string loadLevelAsShown(level::LevelData& data, int world, int sectorX, int sectorY) {
    using namespace level;
    if (!finishInterruptedSaves()) return gameSessionMessage();
    // The editor's own message for a missing font names no file; the tools' does.
    if (!loadEditorFont()) return gameSessionMessage() + ": " + std::string(FontFile);
    if (!loadInterfacePages()) return gameSessionMessage();
    if (!loadPicture(SaveDataLayer, SaveDataFile)) return gameSessionMessage();
    takeInterfaceColours(data.basePalette);
    copyBaseToWork(data);
    takeInterfaceImages(data); // pastes into the save-data page: it is read again below
    // Passed on as returned: the text for an uncovered sector is not in the session's message, so
    // gameSessionMessage() could not supply it.
    if (std::string problem = loadWorldLevel(data, world, sectorX, sectorY); !problem.empty())
        return problem;
    if (!loadBackground(data) || !loadDemoVariables(data) || !loadTileSet(data))
        return gameSessionMessage();
    // Reached only when each load above has succeeded; the steps from here on compute data rather
    // than read files.
    renderTileSet(data);
    computeBlendTable(data);
    fillAngleTables(data.cosTable, data.sinTable);
    return "";
}

} // namespace tools
