/*
 * Joins the arguments into one line and searches that, so the two words may come in separate
 * arguments.
 */
#include "level/shell/command_line.h"

#include <cctype>

namespace level {

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument;
    }
    // Arguments that are all empty strings end up here too.
    if (line.empty()) return CommandLine::WithSound;
    // toupper is undefined for negative values, which a plain char can hold.
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool noSound =
        line.find("NO") != std::string::npos && line.find("SOUND") != std::string::npos;
    return noSound ? CommandLine::NoSound : CommandLine::Help;
}

} // namespace level
