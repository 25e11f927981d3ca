// The ways the music editor ends: normal exit with its closing animation, and the fatal path.
#pragma once

#include <string>

namespace music {

struct Editor;

// Closing animation in the window, then the goodbye line on the terminal; exit code 0.
[[noreturn]] void normalExit(Editor& editor);
// Player mode of the command line ends like the fatal path, with the kit's status text, but
// with exit code 0 when the file played, so scripts can tell success from failure.
[[noreturn]] void endPlayerMode(Editor& editor);
// The text the terminal shows for a fatal message: the message, or the kit's status text
// when it is empty; the carriage returns that join lines become line breaks.
std::string fatalText(const std::string& message);

} // namespace music
