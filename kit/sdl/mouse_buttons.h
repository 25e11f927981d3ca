// Mouse buttons as the passes see them. The programs read the buttons once per pass, so a click
// whose press and release both arrive between two passes would vanish; here each pass shows at
// most one change per button and keeps the later ones for the passes after it, as the keyboard
// does for quick taps. A press-release-press within a pass (a fast double click) becomes three
// passes: down, up, down.
#pragma once

#include <cstdint>

namespace kit::sdl {

enum class MouseButton { Left, Right };

// Changes beyond this many per button and pass are dropped (no pass could show them anyway).
constexpr int MostPendingButtonChanges = 8;

struct ButtonQueue {
    bool shown = false; // what the passes see now
    bool pending[MostPendingButtonChanges] = {};
    int count = 0;
};

struct MouseButtons {
    ButtonQueue buttons[2]; // left, right
};

// A press or release arrived (during the pass's event pumping).
void mouseButtonChange(MouseButtons& state, MouseButton button, bool down);

// Once per pass, after the pass's events: each button shows its next change, if any.
void mouseButtonsPass(MouseButtons& state);

bool buttonShown(const MouseButtons& state, MouseButton button);

// The window lost the pointer's owner: both buttons up at once, nothing pending.
void releaseMouseButtons(MouseButtons& state);

} // namespace kit::sdl
