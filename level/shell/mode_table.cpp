#include "level/shell/mode_table.h"

#include "level/controls/drawing.h"
#include "level/map/objects_mode.h"
#include "level/map/options_mode.h"
#include "level/map/preview_mode.h"
#include "level/map/tile_modes.h"
#include "level/palette/effects_mode.h"
#include "level/picture/picture_editor.h"

namespace level {

namespace {

void noInput(Editor&) {}

} // namespace

const std::array<ModeSteps, ModeCount> Modes = {{
    {"MASTER SAVE AND LOAD:", noInput, drawModeTitle},
    {"PREVIEW OF SECTOR", previewModeInput, drawPreviewMode},
    {"OBJECTS", objectsModeInput, drawObjectsMode},
    {"TILES", tileModeInput, drawTileMode},
    {"SECOND TILE LAYER", tileModeInput, drawTileMode},
    {"OPTIONS", optionsModeInput, drawOptionsMode},
    {"PICTURE EDITOR", pictureEditorInput, drawPictureEditor},
    {"PALETTE EFFECTS AND TRANSLUCENCY:", effectsModeInput, drawEffectsMode},
    {"EDIT DEMO VARIABLES:", noInput, drawModeTitle},
}};

void drawModeTitle(Editor& editor) {
    drawFrameBorder();
    const std::string_view title =
        Modes[static_cast<size_t>(editor.data.editorState[CurrentMode])].title;
    shadowText(title, 160 - kit::textWidth(title) / 2, 20, 22, 20);
}

} // namespace level
