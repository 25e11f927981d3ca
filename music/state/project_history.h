// The project's history of edits (Ctrl+Z, Ctrl+Y): every change to tracks and project values,
// one step per user action, kept as snapshots' changed bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/history/edit_history.h"

namespace music {

struct ProjectHistory {
    kit::history::History steps;
    bool started = false;
    bool actionRunning = false;    // input came since the last step was taken
    int projectsOpened = -1;       // the store's count when the history started
    std::vector<uint8_t> snapshot; // scratch, to spare a megabyte's allocation per step
};

} // namespace music
