// Settings of the port itself: backend choice, window, renderer, audio buffer, scenario script.
// The programs' main() hands its arguments here first and gets back the rest.
#pragma once

#include <string>
#include <vector>

#include "kit/sdl/window.h"

namespace kit::port {

using Renderer = kit::sdl::Renderer;

struct Options {
    bool headless = false;
    std::string script; // scenario script to run (either backend)
    int scale = 0;      // window scale; 0 = the largest integer scale that fits
    bool fullscreen = false;
    Renderer renderer = Renderer::Auto;
    int audioBuffer = 256;         // audio device buffer in samples
    std::string sandbox;           // a folder no file name may leave (automated runs)
    std::string game;              // --game DIR: the game folder to work in ("" = choose)
    bool help = false;             // --help was given
    bool version = false;          // --version was given
    std::vector<std::string> rest; // the program's own arguments, in order
};

// Reads the settings file (under the user's preference folder) and then the port options
// of the command line; unknown arguments go to `rest`. Returns false with `error` set when an
// option is malformed, or when --headless comes without --script (nothing would end the run).
bool parse(int argc, char** argv, Options& options, std::string& error);

// The lines --help prints for the port options (each ends with a newline).
std::string helpText();

// "NAME VERSION\n", the line --version prints.
std::string versionText(const char* programName);

// Selects the backend and installs the scenario runner if a script was given.
// Returns false with `error` set when the script cannot be read.
bool apply(const Options& options, std::string& error);

} // namespace kit::port
