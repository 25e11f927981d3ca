// The mouse as the programs see it, in kit coordinates (0..319 x 0..199) in both video modes.
#pragma once

namespace kit::input {

void setMouseDetected(bool detected);
void setMousePosition(int x, int y); // kept inside the screen
void setMouseButtons(bool left, bool right);
// At kit::init the pointer goes to the centre with both buttons up, as a mouse driver reset.
void resetMouse();

} // namespace kit::input
