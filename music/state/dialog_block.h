// The state of the open dialog (only one is open at a time): its texts, the controls every
// dialog keeps the same way, and the fields of each dialog by its own names. ResetDialog
// clears it all when a dialog closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace music {

// The focus, the mouse and the life of a dialog (words 0..2 of the documented state block;
// the phase is word 3, 4, 5 or 12 there, by dialog). The file dialog keeps its own.
struct DialogControls {
    int16_t focus = 0;       // the focused item, counted from 0
    int16_t pressed = 0;     // the item (from 1) the left button went down on
    int16_t pressedLook = 0; // the item (from 1) drawn pressed; a question's answer once closing
    int16_t phase = 0;       // DialogPhase (music/dialogs/dialog_life.h)
    bool operator==(const DialogControls&) const = default;
};

struct DialogBlock {
    std::array<std::string, 32> dialogTexts{};
    DialogControls controls;
    std::array<int16_t, 32> dialogWords{};
    // +1 per pass (wraps at 256), counted by the status drawing; blinking field cursors,
    // pulsing frames and the screen's animations read it.
    uint8_t frameCounter = 0;
};

} // namespace music
