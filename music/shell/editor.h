// The whole state of the running music editor, handed to every procedure of the editor.
#pragma once

#include <array>
#include <string>

#include "music/cxe/pitch_table.h"
#include "music/edit/track_view_state.h"
#include "music/play/playback.h"
#include "music/shell/input.h"
#include "music/shell/menu_state.h"
#include "music/state/dialog_state.h"
#include "music/store/track_store.h"

namespace music {

enum PendingActionKind {
    NoAction = 0,
    MakeCxeAction = 1,
    NewAction = 2,
    ExitAction = 3,
    OpenAction = 4
};

// Text pages: page 2 static background, page 1 work page, page 0 shown page.
constexpr int ShownPage = 0;
constexpr int WorkPage = 1;
constexpr int BackgroundPage = 2;

// The dialog state block shared by all dialogs (only one is open at a time).
struct DialogBlock {
    std::array<std::string, 32> dialogTexts{};
    std::array<int16_t, 32> dialogWords{}; // word 0 is the focus
    bool closeRequested = false;
    // +1 per pass (wraps at 256), counted by the status drawing; blinking field cursors,
    // pulsing frames and the screen's animations read it.
    uint8_t frameCounter = 0;
};

struct ShellState {
    int dialogState = 0;
    int pendingAction = NoAction;
    std::string helpLine;
    std::string startupDirectory; // drive + ":\" + directory + "\"
    int framesPerSecond = 73;
    double nextFpsUpdate = 0;
    int passesThisSecond = 0;
    bool leaveLoop = false;
    bool playerMode = false;
};

struct Editor {
    TrackStore store;
    Playback playback;
    PitchTableType pitchTable{};
    InputState input;
    ShellState shell;
    DialogBlock dialog;
    TrackViewState trackView;
    MenuState menu;
};

} // namespace music
