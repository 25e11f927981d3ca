// What the level editor reads from the mouse and the keyboard each pass, and the control ids
// that the hit tests of the pass set.
#pragma once

#include <string>

namespace level {

// Button states: 0 up, 1 went down this pass, 2 held, -1 went up this pass.
constexpr int ButtonUp = 0;
constexpr int ButtonPressed = 1;
constexpr int ButtonHeld = 2;
constexpr int ButtonReleased = -1;

// The click pulse: the first pass of a press, again after this many passes, then every
// RepeatEvery passes.
constexpr int FirstRepeat = 40;
constexpr int RepeatEvery = 4;

struct InputState {
    int pointerX = 0; // 0..319
    int pointerY = 0; // 0..199
    int left = ButtonUp;
    int right = ButtonUp;
    std::string key; // "", one character, or "\0" + scan code
    // A wheel notch of this pass: 1 up, -1 down, 0 none; read only in a pass without a key.
    int wheel = 0;
    int holdCounter = 0; // passes the left button has been down (kept below 45)
    bool clickPulse = false;
};

struct ControlIds {
    int toolbarHot = 0; // cleared each pass; set by the toolbar's hit tests
    int modeHot = 0;    // cleared each pass; set by the mode's hit tests
    int active = 0;     // the hot id when the left button went down; 0 while it is up
};

int nextButtonState(int state, bool pressed);
// The left button's hold counter and the click pulse it gives.
void stepHoldCounter(InputState& input, bool leftPressed);
// Both buttons, the pointer and one key (or else one wheel notch) from the kit.
void readInput(InputState& input);

} // namespace level
