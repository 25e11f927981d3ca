/*
 * Copies the level state and ten whole layers into one value before a load, and puts them all back
 * if the load fails. Both directions walk the same layer list, which alone defines how the saved
 * bytes are laid out. A new field or layer that a load can change has to be handled in both
 * functions.
 */
#include "level/data/load_snapshot.h"

#include <algorithm>
#include <iterator>

#include "kit/kit.h"
#include "level/data/level_files.h"

namespace level {

namespace {

// The save-data page, the world's map planes, the two pictures and the picture editor's undo
// copies of them, which a load of a picture overwrites too.
constexpr int SnapshotLayers[] = {
    SaveDataLayer,     MapPlaneLayer,   MapPlaneLayer + 1, MapPlaneLayer + 2,   MapPlaneLayer + 3,
    MapPlaneLayer + 4, BackgroundLayer, TileSetLayer,      BackgroundUndoLayer, TileSetUndoLayer};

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
    // Room for all ten layers at once, so the inserts below never reallocate and copy what is
    // already gathered.
    snapshot.layers.reserve(std::size(SnapshotLayers) * kit::LayerSize);
    for (int layer : SnapshotLayers) {
        const uint8_t* bytes = layerBytes(layer);
        // Layers are stored back to back with no number beside them; layer i of the list starts at
        // i * LayerSize.
        snapshot.layers.insert(snapshot.layers.end(), bytes, bytes + kit::LayerSize);
    }
    return snapshot;
}

// Needs a snapshot filled by takeLoadSnapshot: a default-constructed one has no layer bytes, and
// the copy below would read past its end.
void restoreLoadSnapshot(LevelData& data, const LoadSnapshot& snapshot) {
    data.editorState = snapshot.editorState;
    data.settings = snapshot.settings;
    data.text = snapshot.text;
    data.tileMap = snapshot.tileMap;
    data.objectMap = snapshot.objectMap;
    data.basePalette = snapshot.basePalette;
    data.workPalette = snapshot.workPalette;
    data.demoVariables = snapshot.demoVariables;
    // The flags go back with the data they describe, so edits unsaved before the load still count
    // as unsaved.
    data.unsavedChanges = snapshot.unsavedChanges;
    data.planesUnsaved = snapshot.planesUnsaved;
    auto from = snapshot.layers.begin();
    for (int layer : SnapshotLayers) {
        std::copy(from, from + kit::LayerSize, layerBytes(layer));
        from += kit::LayerSize;
    }
}

} // namespace level
