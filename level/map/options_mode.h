// Mode 5 ("OPTIONS"): the background behind the view as it scrolls, the grid and the scroll
// pad, and the background panel ("O") with BgScrollMode, its speed or depth and direction.
#pragma once

#include "level/controls/editor.h"

namespace level {

void optionsModeInput(Editor& editor);
void drawOptionsMode(Editor& editor);

} // namespace level
