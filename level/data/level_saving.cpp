/*
 * Copies the level held in memory into the map layers and writes those layers out as a set of
 * files. A save has two steps that must stay in this order: the layers are filled from the level
 * first, then a table of layers and file names says which of them are dumped. The same table also
 * serves to build the files as bytes, in which case the layers get their former contents back.
 * Failures are reported through fatalError, whose result the functions pass on.
 */
#include "level/data/level_saving.h"

#include <algorithm>
#include <array>
#include <string>

#include "kit/kit.h"
#include "level/data/fatal_error.h"
#include "level/data/level_files.h"
#include "level/data/map_planes.h"
#include "level/data/save_data_page.h"
#include "level/data/settings_file.h"
#include "level/data/world.h"

namespace level {

namespace {

constexpr int SavedFiles = MapPlanes + 3; // the planes, the two pictures, the save-data page

// The layers a save writes and the files they go to.
struct SavedLayers {
    std::array<std::string, SavedFiles> names;
    std::array<int, SavedFiles> layers{};
};

// The order of the entries matters: the map planes take indexes 0 to MapPlanes - 1, so a dump of
// the first MapPlanes entries is a save of the map alone. With five planes the background is entry
// 5, the tile set 6 and the save-data page 7.
SavedLayers savedLayers(const LevelData& data) {
    SavedLayers saved;
    const char letter = worldLetter(data.editorState.currentWorld);
    for (int plane = 0; plane < MapPlanes; ++plane) {
        saved.names[static_cast<size_t>(plane)] = mapFile(letter, plane);
        saved.layers[static_cast<size_t>(plane)] = MapPlaneLayer + plane;
    }
    saved.names[MapPlanes] = backgroundFile(data.settings);
    saved.layers[MapPlanes] = BackgroundLayer;
    saved.names[MapPlanes + 1] = tileSetFile(data.settings);
    saved.layers[MapPlanes + 1] = TileSetLayer;
    saved.names[MapPlanes + 2] = std::string(SaveDataFile);
    saved.layers[MapPlanes + 2] = SaveDataLayer;
    return saved;
}

void writeLevelIntoPlanes(const LevelData& data) {
    writeLevelRecords(data.settings, data.text);
    writeLevelCells(data.settings, data.tileMap, data.objectMap);
}

// The level into the layers that are saved.
void writeLevelIntoLayers(const LevelData& data) {
    writeLevelIntoPlanes(data);
    writePaletteRows(BackgroundLayer, data.basePalette, BackgroundFirstColour, PictureColours);
    writePaletteRows(TileSetLayer, data.basePalette, TileSetFirstColour, PictureColours);
    writeDemoVariables(data.demoVariables);
}

// The first `count` saved files (the planes come first) written together: all of them or,
// when one cannot be written, none.
bool dumpSaved(const LevelData& data, size_t count) {
    const SavedLayers saved = savedLayers(data);
    std::array<kit::LayerDump, SavedFiles> dumps{};
    for (size_t i = 0; i < count; ++i) dumps[i] = {saved.layers[i], saved.names[i]};
    // An index into the dumps, which are filled in the order of saved.names, so the same index
    // gives the name for the message.
    size_t failed = 0;
    if (kit::dumpLayers(std::span(dumps.data(), count), &failed) != 0)
        return fatalError("Unable to write file: " + saved.names[failed]);
    return true;
}

} // namespace

bool writeLevelFiles(LevelData& data) {
    writeLevelIntoLayers(data);
    // Raised before the dump and lowered only after it succeeds, so the early return leaves it set
    // while the planes in memory are ahead of the files.
    data.planesUnsaved = true;
    if (!dumpSaved(data, SavedFiles)) return false;
    data.planesUnsaved = false;
    return true;
}

bool writeLevelPlanes(LevelData& data) {
    writeLevelIntoPlanes(data);
    data.planesUnsaved = true;
    if (!dumpSaved(data, MapPlanes)) return false;
    data.planesUnsaved = false;
    return true;
}

std::vector<kit::OverlayFile> levelFileBytes(const LevelData& data) {
    const SavedLayers saved = savedLayers(data);
    // The layers are the world in memory, which this must not change: they are put back.
    std::vector<std::vector<uint8_t>> kept;
    // The copies must be taken before writeLevelIntoLayers overwrites the layers.
    for (const int layer : saved.layers) {
        const uint8_t* memory = kit::mapLayer(layer);
        kept.emplace_back(memory, memory + kit::LayerSize);
    }
    writeLevelIntoLayers(data);
    std::vector<kit::OverlayFile> files;
    for (size_t i = 0; i < saved.layers.size(); ++i) {
        files.push_back({saved.names[i], kit::layerDumpBytes(saved.layers[i])});
        std::copy(kept[i].begin(), kept[i].end(), kit::mapLayer(saved.layers[i]));
    }
    // These bytes come from the editor state and not from a layer, so nothing has to be put back
    // for them.
    const auto settings = encodeEditorSettings(data.editorState);
    files.push_back({std::string(SettingsFile), {settings.begin(), settings.end()}});
    return files;
}

bool finishInterruptedSaves() {
    std::string failedFile;
    if (kit::finishFileSets(&failedFile) == 0) return true;
    std::replace(failedFile.begin(), failedFile.end(), '/', '\\'); // shown as the DOS name
    return fatalError("Unable to write file: " + failedFile);
}

bool saveEverything(LevelData& data) {
    blackOut(data.workPalette);
    const bool saved = writeLevelFiles(data);
    // Runs after a failed save too, or the working palette would stay black.
    copyBaseToWork(data);
    if (saved) data.unsavedChanges = false;
    return saved;
}

} // namespace level
