// Main-screen routines that the track view and the sequencer provide to the pass loop.
#pragma once

namespace music {

struct Editor;

struct MainScreenRoutines {
    void (*drawTrackView)(Editor&) = nullptr; // step 4: event list, insert list, track list
    void (*handler)(Editor&) = nullptr;       // step 5, state 0, when no menu is open
    void (*editingKeys)(Editor&) = nullptr;   // step 7
    void (*sequencerTick)(Editor&) = nullptr; // step 12, while playing
};

} // namespace music
