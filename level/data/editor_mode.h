// The nine modes of the level editor, in the order of the toolbar. The settings file keeps
// the current mode as its position in this list (see settings_file.cpp); every other part of
// the editor names a mode.
#pragma once

#include <cstdint>

namespace level {

enum class EditorMode : uint8_t {
    MasterSaveLoad,
    SectorPreview,
    Objects,
    Tiles,
    SecondTileLayer,
    Options,
    PictureEditor,
    PaletteEffects,
    DemoVariables,
};

constexpr int ModeCount = 9;

constexpr int modeIndex(EditorMode mode) {
    return static_cast<int>(mode);
}
constexpr EditorMode modeAt(int index) {
    return static_cast<EditorMode>(index);
}
constexpr bool isMode(int index) {
    return index >= 0 && index < ModeCount;
}

} // namespace level
