// The stages, focus items and texts of the file dialog (OpenCasDialog, SaveCasAsDialog,
// LoadWavDialog); its fields are FileDialogFields (music/state/dialog_block.h).
#pragma once

#include "music/state/dialog_state.h"

namespace music {

// What the next pass does (the stage of FileDialogFields).
enum FileDialogStage {
    RebuildStage = 0,       // (re)build the lists
    OpenStage = 1,          // open
    CloseStage = 2,         // close without action
    CommandStage = 3,       // close and carry out the command
    CancelReleaseStage = 4, // close after a release on CANCEL
};

enum FileDialogFocus {
    NameFocus = 0,
    FilesFocus = 1,
    DirectoriesFocus = 2,
    OkFocus = 3,
    CancelFocus = 4
};
constexpr int FileDialogItems = 5;

enum FileDialogText { PathText = 0, FirstFileText = 1, FirstDirectoryText = 9, FileNameText = 17 };

constexpr int VisibleEntries = 8;
constexpr int FileNameFieldWidth = 32;

} // namespace music
