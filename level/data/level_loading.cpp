#include "level/data/level_loading.h"

#include <string>

#include "kit/kit.h"
#include "level/data/effects_ranges.h"
#include "level/data/fatal_error.h"
#include "level/data/interface_images.h"
#include "level/data/level_files.h"
#include "level/data/level_saving.h"
#include "level/data/map_planes.h"
#include "level/data/save_data_page.h"
#include "level/data/settings_file.h"
#include "level/data/world.h"

namespace level {

bool loadEditorFont() {
    if (kit::loadFont(FontFile) != 0) return fatalError("");
    return true;
}

bool loadWorld(LevelData& data, char letter) {
    data.editorState[CurrentWorld] = static_cast<int16_t>(worldIndex(letter));
    for (int plane = 0; plane < MapPlanes; ++plane) {
        if (!loadPicture(MapPlaneLayer + plane, mapFile(letter, plane))) return false;
    }
    data.planesUnsaved = false;
    return true;
}

bool findLevelSector(LevelData& data) {
    EditorState& state = data.editorState;
    const int world = state[CurrentWorld];
    if (sectorHoldsLevel(state[selectedSectorX(world)], state[selectedSectorY(world)])) return true;
    for (int y = 0; y < SectorsPerWorldSide; ++y) {
        for (int x = 0; x < SectorsPerWorldSide; ++x) {
            if (!sectorHoldsLevel(x, y)) continue;
            state[selectedSectorX(world)] = static_cast<int16_t>(x);
            state[selectedSectorY(world)] = static_cast<int16_t>(y);
            return true;
        }
    }
    return fatalError(std::string(WorldNames[static_cast<size_t>(world)]) + " holds no level");
}

void loadLevel(LevelData& data, int sectorX, int sectorY) {
    readSectorRecord(sectorX, sectorY, data.settings, data.text);
    holdEffectsWords(data.settings);
    readLevelCells(data.settings, data.tileMap, data.objectMap);
    for (int word : {ScrollX, ScrollY, PreviewX, PreviewY}) data.editorState[word] = 0;
    ++data.levelsLoaded;
}

bool loadBackground(LevelData& data) {
    if (!loadPicture(BackgroundLayer, backgroundFile(data.settings))) return false;
    // Undo before any change in the picture editor gives the picture as loaded, never the
    // blank layer or the picture of a level loaded before.
    kit::copyLayer(BackgroundLayer, BackgroundUndoLayer);
    readPaletteRows(BackgroundLayer, data.basePalette, BackgroundFirstColour, PictureColours);
    copyBaseToWork(data);
    return true;
}

bool loadTileSet(LevelData& data) {
    if (!loadPicture(TileSetLayer, tileSetFile(data.settings))) return false;
    kit::copyLayer(TileSetLayer, TileSetUndoLayer);
    readPaletteRows(TileSetLayer, data.basePalette, TileSetFirstColour, PictureColours);
    copyBaseToWork(data);
    return true;
}

bool loadDemoVariables(LevelData& data) {
    if (!loadPicture(SaveDataLayer, SaveDataFile)) return false;
    readDemoVariables(data.demoVariables);
    return true;
}

bool loadStartupData(LevelData& data) {
    if (!finishInterruptedSaves() || !loadEditorFont() || !readSettingsFile(data.editorState) ||
        !loadInterfacePages()) {
        return false;
    }
    takePointerSprite(data);
    if (!loadPicture(SaveDataLayer, SaveDataFile)) return false;
    takeInterfaceColours(data.basePalette);
    copyBaseToWork(data);
    takeInterfaceImages(data);
    readWorldOverviews(data.worldOverviews);

    // The settings reader has checked that the world and its sector are in range.
    const int world = data.editorState[CurrentWorld];
    if (!loadWorld(data, worldLetter(world)) || !findLevelSector(data)) return false;
    loadLevel(data, data.editorState[selectedSectorX(world)],
              data.editorState[selectedSectorY(world)]);
    if (!loadBackground(data) || !loadDemoVariables(data)) return false;
    kit::clearLayer(kit::Screen);
    return loadTileSet(data);
}

} // namespace level
