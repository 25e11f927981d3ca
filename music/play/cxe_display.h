// The CXE player's monitor screen: registers, voices in use, event meters, sample slots.
#pragma once

#include <array>
#include <string>

#include "music/cxe/cxe_machine.h"

namespace music {

// Clears the work page and draws the player's screen on it. Lowers every meter counter by
// one (not below 0), as each drawing of a meter does.
void drawCxeDisplay(CxeMachine& machine, const std::string& fileName,
                    const std::array<std::string, CxeSamples>& names);

} // namespace music
