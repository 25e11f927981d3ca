// The nine modes of the level editor (EditorState word 0): each has an input step and a
// drawing step, run one after the other every pass.
#pragma once

#include <array>
#include <string_view>

#include "level/controls/editor.h"

namespace level {

struct ModeSteps {
    std::string_view title;
    void (*input)(Editor& editor);
    void (*draw)(Editor& editor);
};

extern const std::array<ModeSteps, ModeCount> Modes;

} // namespace level
