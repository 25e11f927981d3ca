// The file dialog of "Open CAS File", "Save CAS File As" and "Load WAV File for Track #": path,
// file list, directories and drives, file name, OK and CANCEL.
#pragma once

#include <string>

namespace music {

struct Editor;

void fileDialogHandler(Editor& editor);
void fileDialogPainter(Editor& editor);

// The title between the frame's tees, e.g. " Open CAS File ".
std::string fileDialogTitle(const Editor& editor);

// The row of a list's thumb for its top row and count (more than 8 entries).
int fileListThumbRow(int top, int count);

// The file list or the folder list has the focus.
bool fileDialogListFocused(const Editor& editor);

// Closing: cancels the pending action when the dialog was cancelled; when OK closed it,
// loads the WAV file itself or asks the shell to open or save the project (ShellRequest);
// then opens the next state.
void closeFileDialog(Editor& editor);

} // namespace music
