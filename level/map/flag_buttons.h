// The push buttons under the edit field of the map modes: each shows or hides one thing (an
// EditorState flag) on the first pass of a left press.
#pragma once

#include <span>
#include <string_view>

#include "level/controls/control_areas.h"
#include "level/controls/editor.h"

namespace level {

struct FlagButton {
    std::string_view text;
    ControlArea area; // drawn at its top-left corner
    bool EditorState::*toggles;
};

// Hit tests the buttons (the one under the pointer becomes hot, and active on a press) and
// toggles the flag of the one pressed this pass.
void flagButtonsInput(Editor& editor, std::span<const FlagButton> buttons);

// Each button drawn pressed while it is hot and active.
void drawFlagButtons(const Editor& editor, std::span<const FlagButton> buttons);

} // namespace level
