/*
 * Holds the one mouse state that the backends set and the programs poll. Positions pass through a
 * single clamping setter, the reset included, so mouseX and mouseY stay on the screen.
 */
#include "kit/input/mouse.h"

#include "kit/kit.h"

#include <algorithm>

namespace kit::input {

namespace {

// resetMouse leaves this alone: a reset does not change whether a mouse was found.
bool detected = false;
int x = ScreenWidth / 2;
int y = ScreenHeight / 2;
bool left = false;
bool right = false;

} // namespace

void setMouseDetected(bool isDetected) {
    detected = isDetected;
}

void setMousePosition(int newX, int newY) {
    // The last column is 319, so an x of 400 becomes 319.
    x = std::clamp(newX, 0, ScreenWidth - 1);
    y = std::clamp(newY, 0, ScreenHeight - 1);
}

void setMouseButtons(bool leftDown, bool rightDown) {
    left = leftDown;
    right = rightDown;
}

void resetMouse() {
    setMousePosition(ScreenWidth / 2, ScreenHeight / 2);
    setMouseButtons(false, false);
}

} // namespace kit::input

namespace kit {

bool mouseDetected() {
    return input::detected;
}
int mouseX() {
    return input::x;
}
int mouseY() {
    return input::y;
}
bool mouseLeft() {
    return input::left;
}
bool mouseRight() {
    return input::right;
}

} // namespace kit
