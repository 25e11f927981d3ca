// The toolbar along the top of the screen: a cell for each mode, the music button and the
// exit button, and the frame-rate text.
#pragma once

#include <array>

#include "level/controls/control_areas.h"
#include "level/controls/editor.h"
#include "level/shell/shell_state.h"

namespace level {

// Toolbar ids: modes 0..8 are 1..9.
constexpr int modeCellId(int mode) {
    return mode + 1;
}
constexpr int MusicButtonId = 10;
constexpr int ExitButtonId = 11;

extern const std::array<ControlArea, ModeCount + 2> ToolbarAreas;

void drawToolbar(const Editor& editor, const Shell& shell);
void drawFrameRate(const Shell& shell);

} // namespace level
