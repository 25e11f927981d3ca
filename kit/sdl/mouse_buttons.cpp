/*
 * Queues each button's changes as they arrive and lets every pass take the oldest one, so a press
 * and release within one pass show up in two.
 */
#include "kit/sdl/mouse_buttons.h"

namespace kit::sdl {

namespace {

ButtonQueue& queueOf(MouseButtons& state, MouseButton button) {
    return state.buttons[button == MouseButton::Left ? 0 : 1];
}

} // namespace

void mouseButtonChange(MouseButtons& state, MouseButton button, bool down) {
    ButtonQueue& queue = queueOf(state, button);
    // Compares with the newest queued change, not with what is shown: after a press still waiting,
    // a release is news although the button shows up.
    const bool last = queue.count > 0 ? queue.pending[queue.count - 1] : queue.shown;
    // A repeated press (or release) changes nothing the passes could see.
    if (down == last || queue.count == MostPendingButtonChanges) return;
    queue.pending[queue.count++] = down;
}

void mouseButtonsPass(MouseButtons& state) {
    for (ButtonQueue& queue : state.buttons) {
        if (queue.count == 0) continue;
        // Queued changes alternate and the first differs from `shown`, so taking one always flips
        // the button.
        queue.shown = queue.pending[0];
        for (int i = 1; i < queue.count; ++i) queue.pending[i - 1] = queue.pending[i];
        --queue.count;
    }
}

bool buttonShown(const MouseButtons& state, MouseButton button) {
    return state.buttons[button == MouseButton::Left ? 0 : 1].shown;
}

void releaseMouseButtons(MouseButtons& state) {
    state = MouseButtons{};
}

} // namespace kit::sdl
