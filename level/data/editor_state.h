// The editor's own 128 state words; words 0..63 persist in ZONEEDIT.INI between sessions.
#pragma once

#include <array>
#include <cstdint>

#include "level/data/editor_mode.h"

namespace level {

constexpr int EditorStateWords = 128;
constexpr int PersistentEditorStateWords = 64;
using EditorState = std::array<int16_t, EditorStateWords>;

constexpr int CurrentMode = 0;  // an EditorMode: read and set it through the two below
constexpr int CurrentWorld = 3; // 0..4
constexpr EditorMode currentMode(const EditorState& state) {
    return modeAt(state[CurrentMode]);
}
constexpr void setCurrentMode(EditorState& state, EditorMode mode) {
    state[CurrentMode] = static_cast<int16_t>(modeIndex(mode));
}
// Selected sector of world w: words 4 + 2w (x) and 5 + 2w (y).
constexpr int selectedSectorX(int world) {
    return 4 + 2 * world;
}
constexpr int selectedSectorY(int world) {
    return 5 + 2 * world;
}
constexpr int HighlightedWorld = 14; // world highlighted in the mode-0 list
constexpr int GridShown = 15;
constexpr int ScrollPadShown = 16;
constexpr int ScrollX = 17;
constexpr int ScrollY = 18;
constexpr int ObjectPanelShown = 19;
constexpr int CurrentObject = 20;
constexpr int TilePanelShown = 21;
constexpr int CurrentCell = 22;
constexpr int LayerPanelShown = 23;
constexpr int BgPanelShown = 24;
constexpr int EditedPicture = 25; // 0 background, 1 tile set
constexpr int PictureEditorSettingsWords = 14;
constexpr int BackgroundEditorSettings = 26; // words 26..39
constexpr int TileSetEditorSettings = 40;    // words 40..53
constexpr int SelectedTranslucent = 57;
constexpr int CurrentDemo = 58;
constexpr int PreviewX = 59;
constexpr int PreviewY = 60;
constexpr int ChosenBackground = 61; // 0..49, chosen in mode 0
constexpr int ChosenTileSet = 62;    // 0..49
constexpr int ChosenMusic = 63;      // 0..35

} // namespace level
