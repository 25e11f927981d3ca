// The ways the music editor ends: normal exit with its closing animation, and the fatal path.
#pragma once

#include <string>

namespace music {

struct Editor;

// Closing animation in the window, then the goodbye line on the terminal; exit code 0.
[[noreturn]] void normalExit(Editor& editor);
// The text the terminal shows for a fatal message: the message, or the kit's status text
// when it is empty; the carriage returns that join lines become line breaks.
std::string fatalText(const std::string& message);

} // namespace music
