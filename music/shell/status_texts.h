// Texts of the status line and help line.
#pragma once

#include <cstdint>
#include <string>

namespace music {

// Shown on row 25 for the help line of character 255 (a dialog is open).
inline constexpr const char* DialogKeyHelp =
    "Tab=Field  Arrow=Item  Enter=Execute  Esc=Cancel  Space=Toggle";
// Shown for character 254 (recording), between shades.
inline constexpr const char* RecordingBanner =
    " \xB0\xB1\xB2\xDB\xB2\xB1\xB0 RECORDING IN PROGRESS \xB0\xB1\xB2\xDB\xB2\xB1\xB0 ";

// The clock of row 1 for a time of day in seconds: "12:30:05 AM ".
std::string clockText(double secondsOfDay);
// The help line at the start of a pass, for the playing state.
std::string playingHelpLine(bool playing, uint8_t frameCounter);

} // namespace music
