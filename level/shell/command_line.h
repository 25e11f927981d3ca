// The level editor's own command line: empty, or a text holding "NO" and "SOUND".
#pragma once

#include <string>
#include <vector>

namespace level {

constexpr const char* CommandLineHelp = "Command line options:\n"
                                        "ZONEEDIT /NOSOUND       To skip sound\n";

enum class CommandLine { WithSound, NoSound, Help };

// The arguments are joined by spaces and upper-cased; "NO" and "SOUND" may stand anywhere.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

} // namespace level
