// The level editor program.
#pragma once

#include <string>
#include <vector>

namespace level {

// Runs the editor with its own command-line arguments. Returns only when the command line
// asks for the help text (0) or start-up failed; leaving the editor and the fatal path end
// the process.
// A `startNotice` (the starter game was made) is shown once the start-up data is loaded.
int run(const std::vector<std::string>& arguments, const std::string& startNotice = "");

} // namespace level
