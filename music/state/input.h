// Per-pass input of the music editor, rebuilt by the input poll at the start of each pass.
#pragma once

#include <cstdint>
#include <string>

#include "kit/input/pass_keys.h"

namespace music {

// Key and button states: 0 up, 1 went down this pass, 2 held, -1 went up this pass.
struct InputState {
    std::string key; // "", one character, or "\0" + scan code (kit/input/pass_keys.h)
    // A wheel notch of this pass: 1 up, -1 down, 0 none. Read only in a pass without a key, so
    // a notch never meets a key; the shell makes it the Up or Down key where a list has the focus.
    int wheel = 0;
    int ctrl = 0;
    int alt = 0;
    int shift = 0;
    bool keyShifted = false; // a Shift key was held when this pass's key went down
    int space = 0;
    int mouseButton = 0;
    int mouseColumn = 1; // 1..80
    int mouseRow = 1;    // 1..25
    bool doubleClick = false;
    int doubleClickCountdown = 0;
    bool repeatPulse = false;
    int repeatCounter = 0;
    bool insertLock = false;
    uint8_t lastScanCode = 0;
    bool scrollDrag = false; // set by the track view's scroll bar, cleared by the poll
};

} // namespace music
