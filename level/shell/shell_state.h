// What only the shell keeps between passes: the frame-rate display and the ways out.
#pragma once

#include <string>

#include "kit/core/frame_rate.h"

namespace level {

// A second Esc or exit click within this many passes leaves despite unsaved changes.
constexpr int LeaveConfirmPasses = 210;

struct Shell {
    kit::FrameRate frameRate;
    bool exitArmed = false;    // the left button went down on the exit button
    int passes = 0;            // passes of the loop so far
    int leaveAskedAt = -1;     // the pass of the last "Changes not saved" question, -1 none
    bool leaving = false;      // the pass loop ends after this pass's keys
    std::string leaveWarning;  // a failure to report in the terminal after leaving
    bool keyCardShown = false; // F12's card of the mode's keys is over the screen
    bool keyCardMouse = false; // the press that closed the card is held: the mode does not get it
};

} // namespace level
