/*
 * Turns the mouse and keyboard readings of the kit into the input of one pass. readInput has to
 * run once per pass, since each call moves the button states and the hold counter on by one step.
 */
#include "level/controls/input_state.h"

#include "kit/kit.h"

namespace level {

int nextButtonState(int state, bool pressed) {
    // A release lasts one pass, and a press right after it counts as a new one.
    if (state == ButtonReleased) state = ButtonUp;
    if (pressed) return state == ButtonUp ? ButtonPressed : ButtonHeld;
    return state == ButtonUp ? ButtonUp : ButtonReleased;
}

void stepHoldCounter(InputState& input, bool leftPressed) {
    if (!leftPressed) {
        input.holdCounter = 0;
        input.clickPulse = false;
        return;
    }
    ++input.holdCounter;
    input.clickPulse = input.holdCounter == 1 || input.holdCounter == FirstRepeat;
    if (input.holdCounter == FirstRepeat + RepeatEvery) {
        input.clickPulse = true;
        // Going back to 40 makes the next pulse come at 44 again, four passes later.
        input.holdCounter = FirstRepeat;
    }
}

void readInput(InputState& input) {
    const bool left = kit::mouseLeft();
    input.left = nextButtonState(input.left, left);
    input.right = nextButtonState(input.right, kit::mouseRight());
    input.pointerX = kit::mouseX();
    input.pointerY = kit::mouseY();
    input.key = kit::readKey();
    input.wheel = input.key.empty() ? kit::readWheel() : 0;
    stepHoldCounter(input, left);
}

} // namespace level
