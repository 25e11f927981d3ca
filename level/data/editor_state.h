// The editor's own state, kept between sessions in ZONEEDIT.INI (settings_file.h is its codec,
// the only place that knows the file's word numbers).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "level/data/editor_mode.h"
#include "level/data/world.h"

namespace level {

enum class EditedPicture : uint8_t { Background, TileSet };
constexpr int EditedPictures = 2;

// The picture editor's settings of one picture: its tools and the window on it.
struct PictureSettings {
    int16_t currentColour = 0; // 0 or 64..191
    int16_t pasteMode = 0;     // 0 solid, 1 transparent
    int16_t tool = 0;
    int16_t size = 0;         // output size index 0..3: 1, 2, 4, 8 pixels
    int16_t zoom = 0;         // 0..3: 1x, 2x, 4x, 8x
    int16_t previousZoom = 0; // where the zoom animation starts
    int16_t extentX = 0;      // width - 1 of the picture part shown
    int16_t extentY = 0;      // height - 1
    int16_t originX = 0;      // picture point at the window's top-left pixel
    int16_t originY = 0;
    int16_t selectionX1 = 0; // the selection, sorted
    int16_t selectionY1 = 0;
    int16_t selectionX2 = 0;
    int16_t selectionY2 = 0;
};

struct SectorPosition {
    int16_t x = 0;
    int16_t y = 0;
};

// Words of the file the editor has no use for: written back as they were read.
constexpr int UnusedSettingsWords = 5;

struct EditorState {
    EditorMode mode = EditorMode::MasterSaveLoad;
    int16_t currentWorld = 0;                                 // 0..4
    std::array<SectorPosition, WorldCount> selectedSectors{}; // one per world
    int16_t highlightedWorld = 0;                             // in the master mode's list
    bool gridShown = false;
    bool scrollPadShown = false;
    int16_t scrollX = 0; // the map's scroll position in pixels
    int16_t scrollY = 0;
    bool objectPanelShown = false;
    int16_t currentObject = 0; // 0..255
    bool tilePanelShown = false;
    int16_t currentCell = 0; // the cell code the tile modes paint
    bool layerPanelShown = false;
    bool bgPanelShown = false;
    EditedPicture editedPicture = EditedPicture::Background;
    std::array<PictureSettings, EditedPictures> pictures{}; // by EditedPicture
    int16_t selectedTranslucent = 0;                        // 0..7
    int16_t currentDemo = 0;                                // 0..3
    int16_t previewX = 0;                                   // the sector preview's scroll position
    int16_t previewY = 0;
    int16_t chosenBackground = 0; // 0..49, chosen in the master mode
    int16_t chosenTileSet = 0;    // 0..49
    int16_t chosenMusic = 0;      // -1..35
    std::array<int16_t, UnusedSettingsWords> unusedWords{};
};

inline SectorPosition& selectedSector(EditorState& state, int world) {
    return state.selectedSectors[static_cast<size_t>(world)];
}
inline const SectorPosition& selectedSector(const EditorState& state, int world) {
    return state.selectedSectors[static_cast<size_t>(world)];
}
inline PictureSettings& settingsOf(EditorState& state, EditedPicture picture) {
    return state.pictures[static_cast<size_t>(picture)];
}
inline const PictureSettings& settingsOf(const EditorState& state, EditedPicture picture) {
    return state.pictures[static_cast<size_t>(picture)];
}
// The settings of the picture being edited.
inline PictureSettings& editedSettings(EditorState& state) {
    return settingsOf(state, state.editedPicture);
}
inline const PictureSettings& editedSettings(const EditorState& state) {
    return settingsOf(state, state.editedPicture);
}

} // namespace level
