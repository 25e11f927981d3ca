// The toolbar along the top of the screen: a cell for each mode, the music button and the
// exit button, and the frame-rate text.
#pragma once

#include <array>
#include <optional>

#include "level/controls/control_areas.h"
#include "level/controls/editor.h"
#include "level/shell/shell_state.h"

namespace level {

// Toolbar ids: the mode cells are 1..ModeCount, in the order of the modes.
constexpr int modeCellId(EditorMode mode) {
    return modeIndex(mode) + 1;
}
constexpr std::optional<EditorMode> modeOfCell(int id) {
    if (!isMode(id - 1)) return std::nullopt;
    return modeAt(id - 1);
}
constexpr int MusicButtonId = ModeCount + 1;
constexpr int ExitButtonId = ModeCount + 2;

// The cells of the modes where their rows place them, then the music and exit buttons.
std::array<ControlArea, ModeCount + 2> toolbarAreas();

void drawToolbar(const Editor& editor, const Shell& shell);
void drawFrameRate(const Shell& shell);

} // namespace level
