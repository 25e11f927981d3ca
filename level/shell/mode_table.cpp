/*
 * Ties each mode number to the title, input step and drawing step that runModeSteps looks up
 * during a pass.
 */
#include "level/shell/mode_table.h"

#include "level/demo/demo_mode.h"
#include "level/map/objects_mode.h"
#include "level/map/options_mode.h"
#include "level/map/preview_mode.h"
#include "level/map/tile_modes.h"
#include "level/palette/effects_mode.h"
#include "level/picture/picture_editor.h"
#include "level/shell/master_mode.h"

namespace level {

// The row position is the mode number, 0..8, which the toolbar cells and PictureEditorMode (6)
// also count on, so rows cannot be reordered here alone. Rows 3 and 4 share both steps.
const std::array<ModeSteps, ModeCount> Modes = {{
    {"MASTER SAVE AND LOAD:", masterModeInput, drawMasterMode},
    {"PREVIEW OF SECTOR", previewModeInput, drawPreviewMode},
    {"OBJECTS", objectsModeInput, drawObjectsMode},
    {"TILES", tileModeInput, drawTileMode},
    {"SECOND TILE LAYER", tileModeInput, drawTileMode},
    {"OPTIONS", optionsModeInput, drawOptionsMode},
    {"PICTURE EDITOR", pictureEditorInput, drawPictureEditor},
    {"PALETTE EFFECTS AND TRANSLUCENCY:", effectsModeInput, drawEffectsMode},
    {"EDIT DEMO VARIABLES:", demoModeInput, drawDemoMode},
}};

} // namespace level
