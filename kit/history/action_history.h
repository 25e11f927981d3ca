// An edit history that takes its steps from a program's passes: while input goes on (a key or
// button down) one user action runs, and at the first pass without it the state is compared
// with the history's, a change becoming one step. Another document (a load, a new project)
// starts a new history.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/history/edit_history.h"

namespace kit::history {

struct ActionHistory {
    History steps;
    bool started = false;
    bool actionRunning = false;    // input came since the last step was taken
    int document = -1;             // the program's count of documents opened, at the start
    std::vector<uint8_t> snapshot; // scratch, to spare an allocation per step
};

// What the program tells of its state at a look.
struct ActionState {
    int document = 0;     // counts up when another document is opened
    bool unsaved = false; // the state differs from the one saved (the program's own mark)
    std::function<void(std::vector<uint8_t>&)> take; // the snapshot of the state
    std::function<std::string(const std::vector<uint8_t>& before,
                              const std::vector<uint8_t>& after)>
        name; // a step, in words
};

// Once per pass, after the pass's edits.
void followActions(ActionHistory& history, bool inputGoesOn, const ActionState& state);
// The action running ends now (before an undo, so that it takes back that action): another
// document starts a new history (saved unless it is unsaved), a change becomes a step, and a
// state without unsaved changes is the saved one.
void endAction(ActionHistory& history, const ActionState& state);

} // namespace kit::history
