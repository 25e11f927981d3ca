// A fatal message where nobody reads the terminal: a program started from a desktop menu has
// its output go nowhere, so its last words also appear in a message box before it ends.
#pragma once

#include <string>
#include <string_view>

namespace kit::core {

// What is known when the process ends.
struct Ending {
    bool messageGiven = false;
    int exitCode = 0;
    bool noticeInstalled = false; // a run in a window, not driven by a script
    bool windowSystem = false;    // a desktop to show a box on
    bool stdoutTerminal = false;
    bool stderrTerminal = false;
};

// A box only for a failure with a message, in a window run on a desktop, when neither
// output stream reaches a terminal (someone at a terminal reads the printed line instead).
bool fatalBoxWanted(const Ending& ending);

// The box's title: the program part of the window title ("Velora Level Editor" of
// "Velora Level Editor - Mira's first run *"); "Velora" before a program named itself.
std::string fatalBoxTitle(std::string_view windowTitle);

// Shows the box when fatalBoxWanted says so; called by kit::endProcess after printing.
void showFatalNoticeIfUnseen(std::string_view message, int exitCode);

} // namespace kit::core
