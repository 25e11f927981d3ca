// The expectations of scenario scripts, checked against the screen shown now (the text page
// shown, or layer 0). Each returns "" when it holds, else a description of what was found.
#pragma once

#include <string>
#include <string_view>

namespace kit::scenario {

// `expected` holds CP437 codes; a blank cell (code 0) counts as a space.
std::string checkText(int row, int column, std::string_view expected);
std::string checkAttribute(int row, int column, int foreground, int background);
std::string checkPixel(int x, int y, int index);
// The DAC palette's colour `index`, components 0..63 (graphics mode).
std::string checkColour(int index, int red, int green, int blue);
std::string checkMode(bool graphics);

} // namespace kit::scenario
