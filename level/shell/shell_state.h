// What only the shell keeps between passes: the frame-rate display and the ways out.
#pragma once

#include <string>

namespace level {

constexpr int FrameRateCap = 32760;
// A second Esc or exit click within this many passes leaves despite unsaved changes.
constexpr int LeaveConfirmPasses = 210;

struct FrameRate {
    int passesThisSecond = 0;
    int shown = 0;         // the value "FPS:" shows
    double nextUpdate = 0; // time of day of the next update
};

struct Shell {
    FrameRate frameRate;
    bool exitArmed = false;   // the left button went down on the exit button
    int passes = 0;           // passes of the loop so far
    int leaveAskedAt = -1;    // the pass of the last "Changes not saved" question, -1 none
    bool leaving = false;     // the pass loop ends after this pass's keys
    std::string leaveWarning; // a failure to report in the terminal after leaving
};

} // namespace level
