#include "level/data/level_saving.h"

#include "level/data/level_files.h"
#include "level/data/map_planes.h"
#include "level/data/save_data_page.h"
#include "level/data/world.h"

namespace level {

bool writeLevelFiles(LevelData& data) {
    writeLevelRecords(data.settings, data.text);
    writeLevelCells(data.settings, data.tileMap, data.objectMap);
    const char letter = worldLetter(data.editorState[CurrentWorld]);
    for (int plane = 0; plane < MapPlanes; ++plane) {
        if (!dumpPicture(MapPlaneLayer + plane, mapFile(letter, plane))) return false;
    }
    writePaletteRows(BackgroundLayer, data.basePalette, BackgroundFirstColour, PictureColours);
    if (!dumpPicture(BackgroundLayer, backgroundFile(data.settings))) return false;
    writePaletteRows(TileSetLayer, data.basePalette, TileSetFirstColour, PictureColours);
    if (!dumpPicture(TileSetLayer, tileSetFile(data.settings))) return false;
    writeDemoVariables(data.demoVariables);
    return dumpPicture(SaveDataLayer, SaveDataFile);
}

bool saveEverything(LevelData& data) {
    blackOut(data.workPalette);
    const bool saved = writeLevelFiles(data);
    copyBaseToWork(data);
    if (saved) data.unsavedChanges = false;
    return saved;
}

} // namespace level
