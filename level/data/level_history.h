// The level's history of edits (Ctrl+Z, Ctrl+Y): every change to what F10 saves, one step per
// user action, kept as snapshots' changed bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/history/edit_history.h"

namespace level {

struct LevelHistory {
    kit::history::History steps;
    bool started = false;
    bool actionRunning = false;    // input came since the last step was taken
    int levelsLoaded = -1;         // LevelData::levelsLoaded when the history started
    std::vector<uint8_t> snapshot; // scratch, to spare an allocation per step
};

} // namespace level
