// Test support: one pass's input for a mode's input step, with the control ids cleared as the
// pass loop clears them.
#pragma once

#include <string>
#include <utility>

#include "level/controls/editor.h"

namespace level::test {

// The left button's state and the pointer for this pass; the first pass of a press is a click
// pulse, later ones only when `pulse` says so.
inline void setPassInput(Editor& editor, std::string key, int left, int x, int y, bool pulse) {
    InputState& input = editor.input;
    input.key = std::move(key);
    input.left = left;
    input.pointerX = x;
    input.pointerY = y;
    input.clickPulse = pulse || left == ButtonPressed;
    if (left == ButtonUp) editor.ids.active = 0;
    editor.ids.modeHot = 0;
}

} // namespace level::test
