/*
 * Collects the levels of the five worlds into a list and turns such a list into a printable table.
 * Collecting needs a started game session, then settled interrupted saves, then one world at a
 * time, whose sector records are read before the next world is loaded. The table is made from the
 * entries alone and needs no session.
 */
#include "tools/zone2png/level_list.h"

#include <cstdio>
#include <memory>

#include "kit/text/cp437.h"
#include "level/data/level_data.h"
#include "level/data/level_loading.h"
#include "level/data/level_saving.h"
#include "level/data/map_planes.h"
#include "level/data/world.h"
#include "tools/level_session/game_session.h"

namespace zone2png {

std::string listLevels(const std::string& gameDirectory, std::vector<LevelEntry>& levels) {
    using namespace level;
    // Entries of an earlier call are dropped even when this one fails; a failure at a later world
    // leaves the entries of the worlds before it.
    levels.clear();
    tools::GameSession session;
    if (std::string problem = tools::startGameSession(session, gameDirectory); !problem.empty())
        return problem;
    // As every reader of the game does first: a save cut short is completed or undone.
    if (!finishInterruptedSaves())
        return tools::gameSessionMessage() + " (in " + gameDirectory + ")";
    auto data = std::make_unique<LevelData>(); // large
    for (int world = 0; world < WorldCount; ++world) {
        if (!loadWorld(*data, worldLetter(world)))
            return tools::gameSessionMessage() + " (in " + gameDirectory + ")";
        for (int y = 0; y < SectorsPerWorldSide; ++y) {
            for (int x = 0; x < SectorsPerWorldSide; ++x) {
                LevelSettings record{};
                std::string text;
                // The record comes from the world loaded last. A 2 x 2 level at 2,4 is met at four
                // sectors, but its record names 2,4 in each, so only the first is listed.
                readSectorRecord(x, y, record, text);
                // Every sector a level covers holds its record; it is listed at its first.
                if (record.sectorsAcross == 0 || record.sectorX != x || record.sectorY != y)
                    continue;
                levels.push_back({world, x, y, record.sectorsAcross, record.sectorsDown, text});
            }
        }
    }
    return "";
}

std::string levelListText(const std::vector<LevelEntry>& levels) {
    std::string out = "world              first  size   text\n";
    for (const LevelEntry& entry : levels) {
        char line[96];
        const std::string first = std::to_string(entry.firstX) + "," + std::to_string(entry.firstY);
        // The widths follow the heading: 1 + 2 + 15 + 1 characters put the sector under "first".
        // The level's text is joined afterwards, so the 96 bytes do not limit it.
        std::snprintf(line, sizeof line, "%c  %-15s %-6s %d x %d  ",
                      level::worldLetter(entry.world),
                      std::string(level::WorldNames[static_cast<size_t>(entry.world)]).c_str(),
                      first.c_str(), entry.across, entry.down);
        out += line + kit::text::cp437ToUtf8(entry.text) + "\n";
    }
    return out;
}

} // namespace zone2png
