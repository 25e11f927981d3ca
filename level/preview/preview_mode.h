// Mode 1, "PREVIEW OF SECTOR": the level composed as the game shows it, moved by holding the
// left button on the field; in the demo levels a right click sets the demo's start.
#pragma once

#include "level/controls/editor.h"

namespace level {

constexpr int PreviewFieldId = 1; // the hot id of the field

void previewModeInput(Editor& editor);
void drawPreviewMode(Editor& editor);

} // namespace level
