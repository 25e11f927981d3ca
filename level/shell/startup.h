// Start-up of the level editor, step by step in its order.
#pragma once

#include "level/controls/editor.h"

namespace level {

constexpr int EditorSoundSlots = 38;
constexpr int GlowBlendMap = 1; // colours 128..137; the title screen's glow balls use it
constexpr std::string_view MouseRequired = "Mouse is required for this level editor";

bool openKit();                     // step 3; false after a fatal error
void installSound(Editor& editor);  // step 4
void fillTables(Editor& editor);    // step 5
void enterGraphics(Editor& editor); // step 6

} // namespace level
