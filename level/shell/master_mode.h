// Mode 0 ("MASTER SAVE AND LOAD:"): the world map and list, the level's text, the choice of
// background, tile set and music, and the load and save buttons.
#pragma once

#include <string_view>

#include "level/controls/editor.h"

namespace level {

constexpr std::string_view LoadUnsavedNotice = "Changes not saved: LOAD again to load, F10 to save";

// Typing into the level text (at most 24 characters; backspace removes one), choosing the
// sector and the world, the arrows and the buttons.
void masterModeInput(Editor& editor);
void drawMasterMode(Editor& editor);

} // namespace level
