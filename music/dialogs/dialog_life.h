// The life of a dialog, kept in the phase of its controls: its first pass, the passes while it
// is open, and the pass after closing was requested, in which it closes (closing takes two
// passes, so the pressed look of the button that closed it is shown once).
#pragma once

#include <cstdint>

namespace music {

struct Editor;

enum DialogPhase : int16_t { FirstPassPhase = 0, OpenPhase = 1, ClosingPhase = 2 };

struct DialogLife {
    void (*firstPass)(Editor&); // nullptr: the first pass is an open pass
    void (*openPass)(Editor&);  // reads the pass's input; sets the phase to ClosingPhase
    void (*close)(Editor&);     // acts, then ResetDialog and back to the main screen or on
};

// One pass of a dialog's handler, by its phase: `close` when the previous pass requested it;
// on the first pass `firstPass`, after which the dialog is open; otherwise the phase becomes
// OpenPhase and `openPass` runs.
void runDialogLife(Editor& editor, const DialogLife& life);

} // namespace music
