// The whole state of the running music editor, handed to every procedure of the editor. Plain
// records only: a feature asks the shell for something by writing here, never by calling up.
#pragma once

#include <array>
#include <string>

#include "kit/core/frame_rate.h"
#include "kit/history/action_history.h"

#include "music/cxe/pitch_table.h"
#include "music/state/dialog_block.h"
#include "music/state/dialog_state.h"
#include "music/state/input.h"
#include "music/state/menu_state.h"
#include "music/state/playback.h"
#include "music/state/track_view_state.h"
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

// What a dialog asks of the shell, which owns the project's file operations, the player and
// the fatal path: carried out right after the dialog's handler, in the same pass, before the
// painter of the state open after it. A failed save also drops the pending action, so an
// Exit or New waiting behind the save question cannot run over the unsaved work.
enum ShellRequestKind {
    NoRequest = 0,
    OpenProjectRequest = 1, // New project, then load the CAS file
    SaveProjectRequest = 2, // save the project under the name
    PlayCxeRequest = 3,     // play the CXE file in the stand-alone player
};

struct ShellRequest {
    int kind = NoRequest;
    std::string fileName; // a DOS path
};

struct ShellState {
    int dialogState = MainScreenState;
    int pendingAction = NoAction;
    ShellRequest request;
    std::string helpLine;
    std::string startupDirectory; // drive + ":\" + directory + "\"
    kit::FrameRate frameRate{.shown = 73};
    bool leaveLoop = false;
    bool playerMode = false;
    int keyCard = -1;          // the key card shown (F1), -1 for none
    bool keyCardMouse = false; // the press that closed a card is held: the screen does not get it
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
    kit::history::ActionHistory history; // Ctrl+Z, Ctrl+Y: every change to the project
};

} // namespace music
