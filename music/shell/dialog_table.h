// The one table that runs every dialog state: a handler (reads input, acts; runs first) and a
// painter (draws; runs second) for the main screen and each of the 32 dialogs and messages.
#pragma once

#include "music/state/dialog_state.h"

namespace music {

struct Editor;

struct DialogRoutines {
    void (*handler)(Editor&);
    void (*painter)(Editor&); // nullptr: nothing to draw
};

// The routines of a state, 0..DialogStateCount - 1.
const DialogRoutines& dialogRoutines(int state);

} // namespace music
