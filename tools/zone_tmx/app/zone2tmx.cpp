// zone2tmx: a level of the game as a Tiled map, with its tile set and background as PNG files
// beside it, so level designers can look at it and edit it in Tiled.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "kit/kit.h"
#include "kit/png/png_image.h"
#include "level/data/level_files.h"
#include "level/data/map_planes.h"
#include "tools/command_line/command_line.h"
#include "tools/level_session/game_session.h"
#include "tools/level_session/level_session.h"
#include "tools/pic_png/shown_colours.h"
#include "tools/zone_tmx/cell_tiles.h"
#include "tools/zone_tmx/tmx_export.h"
#include "tools/zone_tmx/tmx_map.h"

namespace {

constexpr char Usage[] =
    "Usage: zone2tmx GAMEDIR WORLD LEVEL OUT.tmx\n"
    "Writes a level of the game in GAMEDIR as a Tiled map: an orthogonal map of 16 x 16 tiles,\n"
    "the level's size in tiles, with the image layer background, the tile layers second and\n"
    "main (the two cell layers), the object layer objects (one object per object cell, its\n"
    "number as its name and its property object) and the level's settings words and text as\n"
    "map properties. Beside OUT.tmx go OUT-cells.png, the tile set of every cell code as the\n"
    "level editor draws it at pass 0 (animated codes play as Tiled animations at the editor's\n"
    "70 passes a second), and OUT-background.png. tmx2zone brings the map back.\n"
    "\n"
    "  WORLD          the world: a letter A..E or a digit 0..4\n"
    "  LEVEL          a sector of the world map the level covers, as X,Y (each 0..15)\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "\n"
    "GAMEDIR is only read. Each output file is replaced only when it is complete.\n"
    "Exit codes: 0 done, 1 the game data or an output failed, 2 wrong arguments.\n";

// The folder and the output come first because main fills them by position, from the first and the
// last word of the call.
struct Arguments {
    std::string gameDirectory, output;
    int world = 0, sectorX = 0, sectorY = 0;
};

// Gathers everything in memory before it writes: the level as shown for the pictures, the level as
// stored for the map. A level that cannot be loaded or expressed in tiles is refused before any
// output is touched. The result is "" on success.
std::string exportLevel(const Arguments& a) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Made absolute so that parent_path() gives a folder even for a bare "level.tmx", and resolved
    // against the working directory of this moment, before the session starts. The error code
    // keeps a failure from being thrown.
    const fs::path output = fs::absolute(a.output, error);
    if (error) return "cannot write " + a.output + ": " + error.message();
    // Bare file names: the map text gets them as they are, and the writing below joins the same
    // names to the output's folder, so the map finds its images beside it.
    const zone_tmx::MapFiles files{zone_tmx::cellsImageName(a.output),
                                   zone_tmx::backgroundImageName(a.output)};

    tools::GameSession session;
    if (std::string problem = tools::startGameSession(session, a.gameDirectory); !problem.empty())
        return problem;
    auto data = std::make_unique<level::LevelData>(); // large
    // This load supplies the palette, tile images and background used below, and it brings in the
    // world's planes that the stored level is read from.
    if (std::string problem = tools::loadLevelAsShown(*data, a.world, a.sectorX, a.sectorY);
        !problem.empty())
        return problem;
    // The level as the planes hold it: the editor's load brings some words into their ranges
    // and its tile-set render normalises cells, both without a change in what they show.
    auto stored = std::make_unique<zone_tmx::StoredLevel>();
    // The settings are read first because readLevelCells is given them. The sector need not be the
    // level's top-left one, as the others it covers hold the record too.
    level::readSectorRecord(a.sectorX, a.sectorY, stored->settings, stored->text);
    level::readLevelCells(stored->settings, stored->cells, stored->objects);
    // A cell code without a tile could not be named in the map, so the level is refused while
    // nothing has been written.
    if (std::string problem = zone_tmx::firstCodeWithoutTile(stored->settings, stored->cells);
        !problem.empty())
        return problem;

    // The size must match the image cellTilesImage builds, TilesetColumns by TilesetRows tiles. It
    // is written as full pixels, because blended tiles need their own alpha.
    kit::png::PngImage cells;
    cells.width = zone_tmx::TilesetColumns * zone_tmx::TileSide;
    cells.height = zone_tmx::TilesetRows * zone_tmx::TileSide;
    cells.pixels = zone_tmx::cellTilesImage(*data);
    kit::png::PngImage background;
    background.width = kit::ScreenWidth;
    background.height = kit::ScreenHeight;
    const uint8_t* picture = level::layerBytes(level::BackgroundLayer);
    // The background is copied out of the screen layer as palette indices, a whole screen whatever
    // the level's size, and keeps them in its PNG beside the palette.
    background.indices.assign(picture, picture + kit::LayerSize);
    background.palette = pic_png::pngColours(data->workPalette);

    const fs::path folder = output.parent_path();
    // The text is made before the first write and saved after both images. If an image fails, no
    // new map refers to it and an older OUT.tmx stays, though the cell image may already be
    // replaced.
    const std::string tmx = zone_tmx::tmxText(*stored, data->workPalette, files);
    if (std::string problem = kit::png::writePngFile((folder / files.cellsImage).string(), cells);
        !problem.empty())
        return problem;
    if (std::string problem =
            kit::png::writePngFile((folder / files.backgroundImage).string(), background);
        !problem.empty())
        return problem;
    // The text goes out byte for byte, with its length taken from the string.
    if (kit::writeHostFile(output.string(), reinterpret_cast<const uint8_t*>(tmx.data()),
                           tmx.size()) != 0)
        return "cannot write " + a.output;
    return "";
}

} // namespace

int main(int argc, char** argv) {
    tools::CommandLine line;
    // startTool answers help, version and a wrong number of words itself and then returns the exit
    // code. Past this point p[0] to p[3] can be read.
    if (const auto done = tools::startTool(
            argc, argv, {"zone2tmx", Usage, 4, "GAMEDIR, WORLD, LEVEL and OUT.tmx are needed"}, {},
            line))
        return *done;
    const auto& p = line.positional;
    Arguments arguments{p[0], p[3]};
    std::string error;
    // The world and sector are checked before the export, so a mistyped place counts as a wrong
    // call and not as a failure of the game data.
    if (!tools::parseLevelPlace(p[1], p[2], arguments.world, arguments.sectorX, arguments.sectorY,
                                error))
        return *tools::answerCommandLine("zone2tmx", Usage, false, error, false, false);
    error = exportLevel(arguments);
    if (!error.empty()) return tools::failTool("zone2tmx", error);
    return 0;
}
