// What the map planes mean: the record of the selected sector (settings words and text) and
// the cells under it come from the input, the level is loaded from them as mode 0 loads it,
// and the editor works on it for a few passes in a mode the input picks. No record or cell may
// crash a mode, and what the editor holds writes back as it reads: the record's low bytes and
// the level's cells.
#include <cstddef>
#include <cstdint>

#include "fuzz/level_editor_fuzz.h"
#include "level/data/level_files.h"
#include "level/data/level_loading.h"
#include "level/data/map_planes.h"
#include "level/data/world.h"

namespace {

constexpr int Passes = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    level::Editor& editor = fuzz::freshEditor();
    level::LevelData& level = editor.data;
    fuzz::InputBytes input{data, size};
    const int world = level.editorState.currentWorld;
    const int sectorX = level::selectedSector(level.editorState, world).x;
    const int sectorY = level::selectedSector(level.editorState, world).y;
    const int mode = input.byte();

    // The record: the settings' bytes of planes 0 and 1 and the text, byte k of each at its pixel.
    level::LevelRecord bytes{};
    std::string text;
    for (uint8_t& byte : bytes) byte = input.byte();
    const level::LevelSettings record = level::decodeLevelRecord(bytes);
    for (int k = 0; k < level::LevelTextLength; ++k) text += static_cast<char>(input.byte());
    level::writeSectorRecord(sectorX, sectorY, record, text);
    // The cells: the world's tiles from the level's corner on, row by row, five planes each.
    uint8_t* planes[level::MapPlanes];
    for (int p = 0; p < level::MapPlanes; ++p)
        planes[p] = level::layerBytes(level::MapPlaneLayer + p);
    for (int ty = level::SectorTilesDown * sectorY; ty < level::WorldTilesDown && !input.empty();
         ++ty) {
        for (int tx = level::SectorTilesAcross * sectorX;
             tx < level::WorldTilesAcross && !input.empty(); ++tx) {
            for (uint8_t* plane : planes) plane[ty * kit::ScreenWidth + tx] = input.byte();
        }
    }
    level::loadLevel(level, sectorX, sectorY);

    // What was loaded writes back as it reads.
    const level::LevelSettings loaded = level.settings;
    const std::string loadedText = level.text;
    const level::TileMap tiles = level.tileMap;
    const level::ObjectMap objects = level.objectMap;
    level::writeLevelRecords(level.settings, level.text);
    level::writeLevelCells(level.settings, level.tileMap, level.objectMap);
    // The record goes to the sectors the level says it covers, from its own corner on.
    const int cornerX = loaded.sectorX;
    const int cornerY = loaded.sectorY;
    if (loaded.sectorsAcross > 0 && loaded.sectorsDown > 0 && level::isSector(cornerX, cornerY)) {
        level::LevelSettings again{};
        std::string againText;
        level::readSectorRecord(cornerX, cornerY, again, againText);
        if (again != level::decodeLevelRecord(level::encodeLevelRecord(loaded))) __builtin_trap();
        if (againText != loadedText) __builtin_trap();
    }
    // Read over copies: the cells written come back, those outside the level keep theirs.
    level::TileMap tilesBack = tiles;
    level::ObjectMap objectsBack = objects;
    level::readLevelCells(level.settings, tilesBack, objectsBack);
    if (tilesBack.cells != tiles.cells || objectsBack.cells != objects.cells) __builtin_trap();

    fuzz::runPasses(editor, mode, input, Passes);
    return 0;
}
