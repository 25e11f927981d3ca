/*
 * Builds one pass's picture of keyboard and mouse in InputState. Keys, buttons and modifiers go
 * through the same small state: 0 up, 1 just pressed, 2 held, -1 just released. At each poll a -1
 * left by the last pass is first turned to 0, then stepState applies what the hardware reports, so
 * a press and a release each show for one pass. Poll exactly once per pass, since the double-click
 * and repeat counts are in passes.
 */
#include "music/shell/input_poll.h"

#include "kit/kit.h"
#include "music/state/input.h"

namespace music {

namespace {

constexpr uint8_t SpaceScanCode = 57;
// The countdown drops before a press is tested, so a second press counts as a double click up to
// 23 passes after the first; at 24 it has reached 0.
constexpr int DoubleClickPasses = 24;
constexpr int FirstRepeat = 39;
constexpr int RepeatEvery = 4;

bool releaseToUp(int& state) {
    if (state == -1) state = 0;
    return state == 0;
}

// Pulses come at counts 0, 39 and 43; from 43 the counter goes back to 40, so it reaches 43 again
// four passes later.
void stepRepeatPulse(InputState& input) {
    if (input.mouseButton <= 0) {
        input.repeatCounter = 0;
        input.repeatPulse = false;
        return;
    }
    const int n = input.repeatCounter;
    input.repeatPulse = n == 0 || (n >= FirstRepeat && (n - FirstRepeat) % RepeatEvery == 0);
    // The pattern repeats every four passes after the first repeat, so the counter can stay
    // small however long the button is held.
    input.repeatCounter = n >= FirstRepeat + RepeatEvery ? n + 1 - RepeatEvery : n + 1;
}

} // namespace

int stepState(int state, bool down) {
    if (down) return state >= 1 ? 2 : 1;
    return state != 0 ? -1 : 0;
}

void pollInput(InputState& input) {
    input.key = kit::readKey();
    input.wheel = input.key.empty() ? kit::readWheel() : 0;
    input.keyShifted = (kit::keyFlags417() & 0x03) != 0;

    releaseToUp(input.ctrl);
    releaseToUp(input.alt);
    releaseToUp(input.shift);
    releaseToUp(input.space);

    input.lastScanCode = kit::lastScanCode();
    // The scan code of any key's release (128 and up) ends Space, as no flag tells that Space
    // itself is still down.
    if (input.lastScanCode >= 128 && input.space > 0) input.space = -1;
    if (input.lastScanCode == SpaceScanCode) input.space = input.space >= 1 ? 2 : 1;

    const uint8_t flags417 = kit::biosFlags417();
    const uint8_t flags418 = kit::biosFlags418();
    const uint8_t flags496 = kit::biosFlags496();
    input.ctrl = stepState(input.ctrl, (flags496 & 0x04) || (flags418 & 0x01));
    input.alt = stepState(input.alt, (flags496 & 0x08) || (flags418 & 0x02));
    input.insertLock = (flags417 & 0x80) != 0;
    const bool keyboardShift = (flags417 & 0x03) != 0;
    // The mouse button is stepped further down, so this reads its state from the pass before: a
    // drag counts as Shift one pass late.
    input.shift = stepState(input.shift, keyboardShift || input.mouseButton == 2);

    input.mouseColumn = kit::mouseX() / 4 + 1;
    input.mouseRow = kit::mouseY() / 8 + 1;
    // Runs before the button's own step, so the pass that reports the release (-1) still sees
    // scrollDrag; the next pass clears it.
    if (releaseToUp(input.mouseButton)) input.scrollDrag = false;
    input.mouseButton = stepState(input.mouseButton, kit::mouseLeft());
    input.doubleClick = false;
    if (input.doubleClickCountdown > 0) --input.doubleClickCountdown;
    if (input.mouseButton == 1) {
        input.doubleClick = input.doubleClickCountdown != 0;
        input.doubleClickCountdown = DoubleClickPasses;
    }
    stepRepeatPulse(input);
}

} // namespace music
