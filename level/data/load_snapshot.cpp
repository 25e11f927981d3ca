#include "level/data/load_snapshot.h"

#include <algorithm>

#include "kit/kit.h"
#include "level/data/level_files.h"

namespace level {

namespace {

constexpr int FirstLayer = SaveDataLayer;
constexpr int LastLayer = TileSetLayer;

} // namespace

LoadSnapshot takeLoadSnapshot(const LevelData& data) {
    LoadSnapshot snapshot;
    snapshot.editorState = data.editorState;
    snapshot.settings = data.settings;
    snapshot.text = data.text;
    snapshot.tileMap = data.tileMap;
    snapshot.objectMap = data.objectMap;
    snapshot.basePalette = data.basePalette;
    snapshot.workPalette = data.workPalette;
    snapshot.demoVariables = data.demoVariables;
    snapshot.unsavedChanges = data.unsavedChanges;
    snapshot.planesUnsaved = data.planesUnsaved;
    snapshot.layers.reserve(static_cast<size_t>(LastLayer - FirstLayer + 1) * kit::LayerSize);
    for (int layer = FirstLayer; layer <= LastLayer; ++layer) {
        const uint8_t* bytes = layerBytes(layer);
        snapshot.layers.insert(snapshot.layers.end(), bytes, bytes + kit::LayerSize);
    }
    return snapshot;
}

void restoreLoadSnapshot(LevelData& data, const LoadSnapshot& snapshot) {
    data.editorState = snapshot.editorState;
    data.settings = snapshot.settings;
    data.text = snapshot.text;
    data.tileMap = snapshot.tileMap;
    data.objectMap = snapshot.objectMap;
    data.basePalette = snapshot.basePalette;
    data.workPalette = snapshot.workPalette;
    data.demoVariables = snapshot.demoVariables;
    data.unsavedChanges = snapshot.unsavedChanges;
    data.planesUnsaved = snapshot.planesUnsaved;
    auto from = snapshot.layers.begin();
    for (int layer = FirstLayer; layer <= LastLayer; ++layer) {
        std::copy(from, from + kit::LayerSize, layerBytes(layer));
        from += kit::LayerSize;
    }
}

} // namespace level
