// Mode 8 ("EDIT DEMO VARIABLES:"): the four demo records, one shown at a time (CurrentDemo),
// with the heroine's energy and tanks, four items on her picture and six small values in
// three columns. The records are saved with the level data (F10); this mode has no save.
#pragma once

#include "level/controls/editor.h"

namespace level {

void demoModeInput(Editor& editor);
void drawDemoMode(Editor& editor);

} // namespace level
