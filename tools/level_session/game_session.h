// A run of the level editor's readers on a game folder from a tool: the folder entered, the
// fatal path turned into a kept message, and on the way out the kit closed and the tool back
// in the folder it started in, whatever happens.
#pragma once

#include <filesystem>
#include <string>

#include "level/data/fatal_error.h"

namespace tools {

struct GameSession {
    std::filesystem::path previous;
    level::FatalHandler handler = nullptr;
    ~GameSession();
};

// Enters `gameDirectory` and opens the kit with the level editor's layers. Returns "" when
// done, else what failed.
std::string startGameSession(GameSession& session, const std::string& gameDirectory);

// The message of the last fatal error of the readers since the session started.
const std::string& gameSessionMessage();

} // namespace tools
