/*
 * Holds the constant table through which the shell reaches the modes without a switch over
 * EditorMode. A pass takes the current mode's row from modeRow and calls its input and draw
 * functions, while modeRows hands out the whole table for code that walks it. Lookup is by
 * position, so the order of the rows matters and is checked while compiling.
 */
#include "level/shell/mode_table.h"

#include "level/demo/demo_mode.h"
#include "level/map/options_mode.h"
#include "level/objects/objects_mode.h"
#include "level/palette/effects_mode.h"
#include "level/picture/picture_editor.h"
#include "level/preview/preview_mode.h"
#include "level/shell/colour_keys.h"
#include "level/shell/master_mode.h"
#include "level/tiles/tile_modes.h"

namespace level {

namespace {

constexpr kit::ScanCode NoFunctionKey{};

// Each letter is tied to a flag by member pointer. G and S name the same flags in all four lists,
// so the grid and scroll pad stay as set across these modes, while O means a different panel in
// each list that has it.
constexpr PanelKey ObjectsPanelKeys[] = {{'G', &EditorState::gridShown},
                                         {'S', &EditorState::scrollPadShown},
                                         {'O', &EditorState::objectPanelShown}};
constexpr PanelKey TilesPanelKeys[] = {{'T', &EditorState::tilePanelShown},
                                       {'G', &EditorState::gridShown},
                                       {'S', &EditorState::scrollPadShown}};
constexpr PanelKey SecondLayerPanelKeys[] = {{'T', &EditorState::tilePanelShown},
                                             {'G', &EditorState::gridShown},
                                             {'S', &EditorState::scrollPadShown},
                                             {'O', &EditorState::layerPanelShown}};
constexpr PanelKey OptionsPanelKeys[] = {{'G', &EditorState::gridShown},
                                         {'S', &EditorState::scrollPadShown},
                                         {'O', &EditorState::bgPanelShown}};

// The mode cells of page A: normal images in row 168, pressed ones below them in row 184.
constexpr ToolbarCell pageACell(int x, int imageX) {
    // pageACell(96, 176) gives a cell at x 96 with its images at (176, 168) and (176, 184). The
    // image column is passed separately because it does not keep step with x: it jumps from 240 to
    // 272 between Options and the picture editor.
    return {x, interfacePageLayer('A'), imageX, 168, imageX, 184};
}

// Every mode in order, each named, so a mode is plugged in by editing its one row.
constexpr ModeRow Rows[] = {
    {EditorMode::MasterSaveLoad,
     "MASTER SAVE AND LOAD:",
     NoFunctionKey,
     masterModeInput,
     drawMasterMode,
     {},
     nullptr,
     {64, SaveDataLayer, 240, 0, 256, 0},
     false,
     false},
    {EditorMode::SectorPreview,
     "PREVIEW OF SECTOR",
     kit::F1,
     previewModeInput,
     drawPreviewMode,
     {},
     nullptr,
     pageACell(96, 176),
     false,
     false},
    {EditorMode::Objects, "OBJECTS", kit::F2, objectsModeInput, drawObjectsMode, ObjectsPanelKeys,
     nullptr, pageACell(112, 192), false, true},
    {EditorMode::Tiles, "TILES", kit::F3, tileModeInput, drawTileMode, TilesPanelKeys, nullptr,
     pageACell(128, 208), false, true},
    {EditorMode::SecondTileLayer, "SECOND TILE LAYER", kit::F4, tileModeInput, drawTileMode,
     SecondLayerPanelKeys, nullptr, pageACell(144, 224), false, true},
    {EditorMode::Options, "OPTIONS", kit::F5, optionsModeInput, drawOptionsMode, OptionsPanelKeys,
     nullptr, pageACell(160, 240), false, false},
    // Edits of the tile set reach the map as soon as the picture editor is left.
    {EditorMode::PictureEditor,
     "PICTURE EDITOR",
     kit::F6,
     pictureEditorInput,
     drawPictureEditor,
     {},
     pictureEditorKeys,
     pageACell(176, 272),
     true,
     false},
    {EditorMode::PaletteEffects,
     "PALETTE EFFECTS AND TRANSLUCENCY:",
     kit::F7,
     effectsModeInput,
     drawEffectsMode,
     {},
     nullptr,
     pageACell(192, 288),
     false,
     false},
    {EditorMode::DemoVariables,
     "EDIT DEMO VARIABLES:",
     kit::F8,
     demoModeInput,
     drawDemoMode,
     {},
     nullptr,
     pageACell(208, 304),
     false,
     false},
};

// Stops at the first row out of place: with Objects and Tiles swapped, position 2 would hold
// Tiles, whose index is 3.
constexpr bool inModeOrder() {
    int index = 0;
    for (const ModeRow& row : Rows)
        if (modeIndex(row.mode) != index++) return false;
    // Rows missing at the end pass the loop, so only the count shows them: eight rows leave index
    // at 8, not 9.
    return index == ModeCount;
}
static_assert(inModeOrder(), "one row per mode, in the order of EditorMode");

} // namespace

// There is no range check, so mode must be one of the named modes. The reference points into
// static storage and stays valid when the mode changes, which runModeSteps relies on.
const ModeRow& modeRow(EditorMode mode) {
    return Rows[modeIndex(mode)];
}

std::span<const ModeRow> modeRows() {
    return Rows;
}

} // namespace level
