// The CXE player's monitor screen: registers, voices in use, event meters, sample slots.
#pragma once

#include <array>
#include <string>

#include "music/play/cxe_machine.h"

namespace music {

// The last instruction as shown: opcode and operands, each after a blank.
std::string instructionText(const CxeInstruction& instruction);

// Clears the work page and draws the player's screen on it. Lowers every meter counter by
// one (not below 0), as each drawing of a meter does.
void drawCxeDisplay(CxeMachine& machine, const std::string& fileName,
                    const std::array<std::string, SampleSlots>& names);

} // namespace music
