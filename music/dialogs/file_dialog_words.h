// How the file dialog (OpenCasDialog, SaveCasAsDialog, LoadWavDialog) uses the dialog state block while it is open.
#pragma once

#include "music/state/dialog_state.h"

namespace music {

enum FileDialogWord {
    StageWord = 0,
    FileCountWord = 1,
    FileCursorWord = 2,
    FileTopWord = 3,
    FocusItemWord = 4,
    PressedItemWord = 5,   // item (from 1) the left button went down on
    PressedButtonWord = 6, // 1 OK, 2 CANCEL drawn pressed
    NameCursorWord = 7,
    DirectoryCountWord = 8,
    DirectoryCursorWord = 9,
    DirectoryTopWord = 10,
    DraggedListWord = 11, // the list whose thumb is dragged: 1 files, 2 directories
};

// Word 0: what the next pass does.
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
