// Modes 3 ("TILES", plane 0) and 4 (the second tile layer, plane 1): the edit field, the
// tile panel, the clipboard keys, the bottom buttons, the scroll pad and, in mode 4, the
// second layer's options.
#pragma once

#include "level/controls/editor.h"

namespace level {

void tileModeInput(Editor& editor);
void drawTileMode(Editor& editor);

} // namespace level
