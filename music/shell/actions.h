// Shell actions that menus and dialogs start: the save question and the pending actions.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "music/store/sample_slots.h"

namespace music {

struct Editor;

void startNew(Editor& editor);     // New: NewAction, the save question when modified
void startOpen(Editor& editor);    // Open: the Open dialog, or the save question with OpenAction
void startMakeCxe(Editor& editor); // Make CXE File: MakeCxeAction, Save As first if untitled
void startExit(Editor& editor);    // Exit: ExitAction, the save question when modified
void saveCurrent(Editor& editor);  // Save: under ProjectName, or Save As when untitled
void runDosShell(Editor& editor);  // DOS Shell menu item
void newProject(Editor& editor);   // New project: stop, clear the store, placeholders, main screen
// Make CXE File's pending action: compiles to the CXE name of ProjectName; false (with a
// message state open) when the compile failed.
bool compileProjectToCxe(Editor& editor);
// Open: New project, then the CAS file (a message state when it cannot be read). A named
// sample that cannot be loaded ends the program at start-up (MissingSamples::End); afterwards
// it opens FileNotFoundMessage with the project open and the name kept (MissingSamples::KeepName).
void openProjectFile(Editor& editor, const std::string& name, MissingSamples missing);
// Recovered work: New project, then the CAS bytes as they were in memory (not normalized),
// its samples loaded as Open loads them once the editor runs; named `name`, and modified.
void restoreProject(Editor& editor, std::span<const uint8_t> casBytes, const std::string& name);
// Save under a name; false (InvalidFileMessage open, Modified kept) when nothing could be
// written.
bool saveProjectFile(Editor& editor, const std::string& name);
// Player mode of the command line: a failure ends the program.
void playCxeFromCommandLine(Editor& editor, const std::string& name);
// Carries out and clears what the open dialog's handler asked of the shell (ShellRequest).
void carryOutRequest(Editor& editor);
// The fatal-error path: closes the kit, prints the message (or the kit's text when empty)
// and ends the program with exit code 1.
[[noreturn]] void fatalError(Editor& editor, const std::string& message);

} // namespace music
