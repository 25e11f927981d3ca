// The level editor as every mode sees it: the level data, this pass's input and control ids,
// the animation counters and the notice.
#pragma once

#include <random>

#include "kit/history/action_history.h"
#include "level/controls/animation.h"
#include "level/controls/input_state.h"
#include "level/controls/notice.h"
#include "level/data/level_data.h"

namespace level {

struct Editor {
    LevelData data;
    InputState input;
    ControlIds ids;
    AnimationCounters animation;
    Notice notice;
    // Set by the picture editor's full-screen view: the pass then leaves out the global
    // keys, the toolbar and the pointer.
    bool viewOutput = false;
    // The picture editor's second colour (MarkedColour); the gradient key starts from it.
    int markedColour = 0;
    std::minstd_rand random;             // seeded from the time of day at start-up
    kit::history::ActionHistory history; // Ctrl+Z, Ctrl+Y: every change F10 saves
};

} // namespace level
