/*
 * Fills LevelData from the game's files by way of the kit's layers: loadPicture puts a whole
 * picture into a layer, and readers then take records, cells, colours or variables out of it. That
 * fixes the order of calls. loadWorld must come before findLevelSector and loadLevel, which look
 * into the map layers, and loadLevel before loadBackground and loadTileSet, whose file names come
 * from the settings it reads. loadStartupData runs the whole chain and stops at the first failure.
 */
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
    data.editorState.currentWorld = static_cast<int16_t>(worldIndex(letter));
    for (int plane = 0; plane < MapPlanes; ++plane) {
        if (!loadPicture(MapPlaneLayer + plane, mapFile(letter, plane))) return false;
    }
    // Only now do the layers match the files on disk.
    data.planesUnsaved = false;
    return true;
}

bool findLevelSector(LevelData& data) {
    EditorState& state = data.editorState;
    const int world = state.currentWorld;
    if (sectorHoldsLevel(selectedSector(state, world).x, selectedSector(state, world).y))
        return true;
    // Rows are the outer loop, so sector (5, 0) is found before (0, 1).
    for (int y = 0; y < SectorsPerWorldSide; ++y) {
        for (int x = 0; x < SectorsPerWorldSide; ++x) {
            if (!sectorHoldsLevel(x, y)) continue;
            selectedSector(state, world).x = static_cast<int16_t>(x);
            selectedSector(state, world).y = static_cast<int16_t>(y);
            return true;
        }
    }
    return fatalError(std::string(WorldNames[static_cast<size_t>(world)]) + " holds no level");
}

void loadLevel(LevelData& data, int sectorX, int sectorY) {
    readSectorRecord(sectorX, sectorY, data.settings, data.text);
    holdEffectRanges(data.settings);
    // The area comes from the settings just read, not from sectorX and sectorY, so any sector of a
    // level loads the whole level.
    readLevelCells(data.settings, data.tileMap, data.objectMap);
    for (int16_t* position : {&data.editorState.scrollX, &data.editorState.scrollY,
                              &data.editorState.previewX, &data.editorState.previewY})
        *position = 0;
    // Lets a holder of older state, such as LevelHistory, notice that another level has been
    // loaded.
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
    // Replaces colours 128..191 alone; the interface's and the background's stay.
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
    // The interrupted save is settled first, so that the reads after it see its final files.
    if (!finishInterruptedSaves() || !loadEditorFont() || !readSettingsFile(data.editorState) ||
        !loadInterfacePages()) {
        return false;
    }
    takePointerSprite(data);
    // Must precede takeInterfaceImages, which cuts buttons from this page as well as from the
    // interface pages.
    if (!loadPicture(SaveDataLayer, SaveDataFile)) return false;
    takeInterfaceColours(data.basePalette);
    copyBaseToWork(data);
    takeInterfaceImages(data);
    readWorldOverviews(data.worldOverviews);

    // The settings reader has checked that the world and its sector are in range.
    const int world = data.editorState.currentWorld;
    if (!loadWorld(data, worldLetter(world)) || !findLevelSector(data)) return false;
    loadLevel(data, selectedSector(data.editorState, world).x,
              selectedSector(data.editorState, world).y);
    if (!loadBackground(data) || !loadDemoVariables(data)) return false;
    kit::clearLayer(kit::Screen);
    return loadTileSet(data);
}

} // namespace level
