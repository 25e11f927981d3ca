/*
 * Saves a level in two stages: settings, cells, palettes and demo variables go into the in-memory
 * layers first, then one call dumps eight layers to their files. The layers must be complete
 * before that dump, because it takes its content from them alone. Two flags track the stages:
 * planesUnsaved covers layers not yet on disk, unsavedChanges the whole level.
 */
#include "level/data/level_saving.h"

#include <array>
#include <string>

#include "kit/kit.h"
#include "level/data/fatal_error.h"
#include "level/data/level_files.h"
#include "level/data/map_planes.h"
#include "level/data/save_data_page.h"
#include "level/data/world.h"

namespace level {

namespace {

constexpr int SavedFiles = MapPlanes + 3; // the planes, the two pictures, the save-data page

} // namespace

bool writeLevelFiles(LevelData& data) {
    writeLevelRecords(data.settings, data.text);
    writeLevelCells(data.settings, data.tileMap, data.objectMap);
    // Set once the layers hold the new level and the files do not; a failed dump returns before
    // the reset below, so it stays true.
    data.planesUnsaved = true;
    writePaletteRows(BackgroundLayer, data.basePalette, BackgroundFirstColour, PictureColours);
    writePaletteRows(TileSetLayer, data.basePalette, TileSetFirstColour, PictureColours);
    writeDemoVariables(data.demoVariables);

    // The world letter picks which set of five map files is written.
    const char letter = worldLetter(data.editorState[CurrentWorld]);
    std::array<std::string, SavedFiles> names;
    std::array<int, SavedFiles> layers{};
    for (int plane = 0; plane < MapPlanes; ++plane) {
        names[static_cast<size_t>(plane)] = mapFile(letter, plane);
        layers[static_cast<size_t>(plane)] = MapPlaneLayer + plane;
    }
    names[MapPlanes] = backgroundFile(data.settings);
    layers[MapPlanes] = BackgroundLayer;
    names[MapPlanes + 1] = tileSetFile(data.settings);
    layers[MapPlanes + 1] = TileSetLayer;
    names[MapPlanes + 2] = std::string(SaveDataFile);
    layers[MapPlanes + 2] = SaveDataLayer;

    std::array<kit::LayerDump, SavedFiles> dumps{};
    // Names and layers share one index, so the failed index reported by the dump also finds the
    // file name.
    for (size_t i = 0; i < dumps.size(); ++i) dumps[i] = {layers[i], names[i]};
    size_t failed = 0;
    if (kit::dumpLayers(dumps, &failed) != 0)
        return fatalError("Unable to write file: " + names[failed]);
    data.planesUnsaved = false;
    return true;
}

bool saveEverything(LevelData& data) {
    blackOut(data.workPalette);
    const bool saved = writeLevelFiles(data);
    // Runs whether or not the save succeeded, so the working palette never stays black.
    copyBaseToWork(data);
    if (saved) data.unsavedChanges = false;
    return saved;
}

} // namespace level
