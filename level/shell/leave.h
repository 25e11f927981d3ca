// Leaving the level editor: the screen shrinks into the dark, the goodbye text spirals in
// on the text screen, and the process ends with exit code 0.
#pragma once

#include <string>
#include <string_view>

#include "level/controls/editor.h"

namespace level {

constexpr std::string_view GoodbyeText = "Thank you for using Velora Level Editor v2";

// Row and column (1-based, may lie off the 80 x 25 screen) of character d (from 1) of the
// goodbye text at angle c degrees.
struct TextCell {
    int row;
    int column;
};
TextCell spiralCell(int d, int c);

// `warning` (if any) is printed in the terminal after the goodbye text.
[[noreturn]] void leaveEditor(Editor& editor, const std::string& warning);

} // namespace level
