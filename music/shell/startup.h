// The start of the music editor program.
#pragma once

#include <string>
#include <vector>

namespace music {

// Runs the editor with the program's own command-line arguments (a CAS or CXE file name).
// A `startNotice` (the starter game was made) is shown once the title has been drawn.
// Returns only through normal exit or the fatal path, which end the process.
int run(const std::vector<std::string>& arguments, const std::string& startNotice = "");

// The usage text shown when the named file is not found in MUSIC\ (lines joined by CR).
extern const char* const UsageText;

} // namespace music
