// tmx2zone: a Tiled map that zone2tmx wrote, edited in Tiled, back into the level's world maps.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "level/data/level_saving.h"
#include "level/data/world.h"
#include "tools/command_line/command_line.h"
#include "tools/level_session/game_session.h"
#include "tools/level_session/level_session.h"
#include "tools/zone_tmx/tmx_import.h"

namespace {

constexpr size_t LongestMap = 16 * 1024 * 1024; // a 4 x 4 level's map is about 100 kB

constexpr char Usage[] =
    "Usage: tmx2zone IN.tmx GAMEDIR WORLD LEVEL\n"
    "Brings a Tiled map that zone2tmx wrote (and Tiled saved) back into the level of the game in\n"
    "GAMEDIR: its tile layers second and main, its object layer objects and its map properties\n"
    "(the settings words and the text) go into the world's map planes through the level\n"
    "editor's own save, which writes the five MAP files as one set: all new or all old. The\n"
    "background layer is not read: pictures come in through png2pic.\n"
    "A map whose size, tile set, cell codes, objects or properties the level cannot hold is\n"
    "refused, naming the first place that does not fit, and nothing is written.\n"
    "\n"
    "  WORLD          the world: a letter A..E or a digit 0..4\n"
    "  LEVEL          a sector of the world map the level covers, as X,Y (each 0..15)\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "\n"
    "Exit codes: 0 done, 1 the map was refused or the game data could not be read or written,\n"
    "2 wrong arguments.\n";

// The two paths come first and in this order because main fills them by position; the place keeps
// its zeros until it is parsed.
struct Arguments {
    std::string input, gameDirectory;
    int world = 0, sectorX = 0, sectorY = 0;
};

// Works in memory until the last step: read the map file, load the level, check the map against
// it, copy it in, save. Each failure before that returns its message without reaching the save.
// The result is "" on success.
std::string importLevel(const Arguments& a) {
    std::vector<uint8_t> bytes;
    // Read before the session starts, so a wrong file name is reported without touching the game
    // folder.
    if (kit::readHostFile(a.input, LongestMap, bytes) != 0)
        return "cannot read " + a.input + ": " + kit::errorText();
    // A map over the limit gets a message of its own, apart from a file that could not be read.
    if (bytes.size() > LongestMap) return a.input + " is too large for a map of a level";
    const std::string xml(bytes.begin(), bytes.end());

    // Kept until the function returns, since the load, the save and the session's message below
    // belong to it.
    tools::GameSession session;
    if (std::string problem = tools::startGameSession(session, a.gameDirectory); !problem.empty())
        return problem;
    auto data = std::make_unique<level::LevelData>(); // large
    // The level must be loaded before the map is parsed: readTmx is given its settings to compare
    // with, and the save later starts from this data.
    if (std::string problem = tools::loadWorldLevel(*data, a.world, a.sectorX, a.sectorY);
        !problem.empty())
        return problem;
    // The map is parsed into a level of its own, so nothing of it enters `data` unless the whole
    // map was accepted.
    auto imported = std::make_unique<zone_tmx::StoredLevel>();
    if (std::string problem = zone_tmx::readTmx(xml, data->settings, *imported); !problem.empty())
        return a.input + ": " + problem;

    // The settings go first because the loop takes the level's size from them.
    data->settings = imported->settings;
    data->text = imported->text;
    const int columns = level::SectorTilesAcross * data->settings.sectorsAcross;
    const int rows = level::SectorTilesDown * data->settings.sectorsDown;
    // Both cell layers and the object layer are copied over the level's own area, at the same
    // column and row. Cells of `data` outside that area keep what the load put there.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            for (int plane : {0, 1})
                level::tileCell(data->tileMap, plane, c, r) =
                    level::tileCell(imported->cells, plane, c, r);
            level::objectCell(data->objectMap, c, r) = level::objectCell(imported->objects, c, r);
        }
    }
    // The save reports only success or failure; the reason is fetched from the session, which is
    // still open here.
    if (!level::writeLevelPlanes(*data)) return tools::gameSessionMessage();
    return "";
}

} // namespace

int main(int argc, char** argv) {
    tools::CommandLine line;
    // A value means the call has been answered already, for instance by the help text, and is the
    // exit code. Without one there are four positional words, so p[0] to p[3] exist.
    if (const auto done = tools::startTool(
            argc, argv, {"tmx2zone", Usage, 4, "IN.tmx, GAMEDIR, WORLD and LEVEL are needed"}, {},
            line))
        return *done;
    const auto& p = line.positional;
    Arguments arguments{p[0], p[1]};
    std::string error;
    // A bad world or sector is a wrong call and is answered as such, while a failed import below
    // goes through failTool; the two end with different exit codes.
    if (!tools::parseLevelPlace(p[2], p[3], arguments.world, arguments.sectorX, arguments.sectorY,
                                error))
        return *tools::answerCommandLine("tmx2zone", Usage, false, error, false, false);
    error = importLevel(arguments);
    if (!error.empty()) return tools::failTool("tmx2zone", error);
    return 0;
}
