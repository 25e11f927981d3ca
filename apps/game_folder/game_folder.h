// Which folder a program works in. As on DOS it is the current directory; started where no
// game is (from a desktop menu, say) it is the user's own game under the XDG data folder,
// written with the starter data the first time; --game DIR names one from anywhere.
#pragma once

#include <filesystem>
#include <string>

#include "kit/port/port.h"

namespace apps {

enum class Program { Music, Level };

struct GameFolder {
    std::filesystem::path path; // the folder to work in; empty: stay where started
    bool create = false;        // write the starter data into it first
};

// Whether `folder` holds a game for `program`: the music editor's SOUND.INI or MUSIC folder,
// the level editor's ZONEEDIT.INI or MAINPAGE folder, in any case of letters. A broken game
// still holds one: it is left to the program's own messages.
bool holdsGame(Program program, const std::filesystem::path& folder);

// $XDG_DATA_HOME/velora/game, by default ~/.local/share/velora/game; empty when neither
// XDG_DATA_HOME (absolute) nor HOME is set.
std::filesystem::path userGameFolder();

// The choice, made without touching the disk beyond looking. `gameOption` is --game's value
// ("" when not given). A folder that is missing or empty gets the starter data; one that holds
// other files is used as it is, so nothing of the user's is ever overwritten.
GameFolder chooseGameFolder(Program program, const std::string& gameOption,
                            const std::filesystem::path& current);

// Writes the starter data when chosen, before the port's backend is chosen (the generator opens
// and closes the kit itself). Returns "" when done, else what failed; `notice` is set to the
// one line that says a starter game was made.
std::string makeGameFolder(const GameFolder& folder, std::string& notice);

// Enters the chosen folder, after the port's options took in where the program was started.
// Returns "" when done, else what failed.
std::string enterGameFolder(const GameFolder& folder);

// The whole start of a program after --help and --version: the folder chosen and made, the port
// options applied, the folder entered. Returns 0, or the exit code after printing the problem
// as "NAME: ..." on standard error.
int startInGameFolder(Program program, const char* name, const kit::port::Options& options,
                      std::string& notice);

} // namespace apps
