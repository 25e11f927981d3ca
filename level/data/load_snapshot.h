// What a load of mode 0 can change, kept before it starts, so that a load that fails part
// way (a missing or damaged file) can be taken back and the editor keeps the level it had.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "level/data/level_data.h"

namespace level {

struct LoadSnapshot {
    EditorState editorState{};
    LevelSettings settings{};
    std::string text;
    TileMap tileMap{};
    ObjectMap objectMap{};
    Palette basePalette{};
    Palette workPalette{};
    DemoVariables demoVariables{};
    bool unsavedChanges = false;
    bool planesUnsaved = false;
    // The save-data page, the world's map planes, the two pictures and their undo copies.
    std::vector<uint8_t> layers;
};

LoadSnapshot takeLoadSnapshot(const LevelData& data);
void restoreLoadSnapshot(LevelData& data, const LoadSnapshot& snapshot);

} // namespace level
