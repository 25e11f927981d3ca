#include "tools/zone2png/zone2png_arguments.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "level/data/world.h"
#include "tools/command_line/command_line.h"

namespace zone2png {

namespace {

bool parseNumber(const std::string& text, long first, long last, long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    return !text.empty() && problem == std::errc() && stop == end && value >= first &&
           value <= last;
}

bool parseWorld(const std::string& text, int& world) {
    if (text.size() != 1) return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (c >= 'A' && c < 'A' + level::WorldCount)
        world = c - 'A';
    else if (c >= '0' && c < '0' + level::WorldCount)
        world = c - '0';
    else
        return false;
    return true;
}

bool parseSector(const std::string& text, int& x, int& y) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    long sx = 0, sy = 0;
    const long last = level::SectorsPerWorldSide - 1;
    if (!parseNumber(text.substr(0, comma), 0, last, sx) ||
        !parseNumber(text.substr(comma + 1), 0, last, sy))
        return false;
    x = static_cast<int>(sx);
    y = static_cast<int>(sy);
    return true;
}

bool parseLayers(const std::string& text, level::SectorParts& parts, std::string& error) {
    parts = {false, false, false, false};
    std::istringstream names(text);
    std::string name;
    bool any = false;
    while (std::getline(names, name, ',')) {
        if (name == "bg")
            parts.background = true;
        else if (name == "plane1")
            parts.secondLayer = true;
        else if (name == "plane0")
            parts.mainLayer = true;
        else if (name == "objects")
            parts.objects = true;
        else {
            error = "unknown layer \"" + name + "\" (the layers are bg, plane1, plane0, objects)";
            return false;
        }
        any = true;
    }
    if (!any) error = "--layers needs at least one of bg, plane1, plane0, objects";
    return any;
}

} // namespace

bool parseArguments(const std::vector<std::string>& words, Arguments& arguments,
                    std::string& error) {
    const tools::ToolOptions options = [&](const std::string& word, const tools::NextWord& next,
                                           std::string& why) {
        if (word == "--list") {
            arguments.list = true;
            return tools::OptionTaken::Yes;
        }
        if (word == "--tick") {
            const std::string* value = next();
            if (value && parseNumber(*value, 0, LongestTick, arguments.tick))
                return tools::OptionTaken::Yes;
            why = "--tick needs a number of passes from 0 to " + std::to_string(LongestTick);
            return tools::OptionTaken::Failed;
        }
        if (word == "--layers") {
            const std::string* value = next();
            if (!value) {
                why = "--layers needs a list such as bg,plane1,plane0,objects";
                return tools::OptionTaken::Failed;
            }
            return parseLayers(*value, arguments.parts, why) ? tools::OptionTaken::Yes
                                                             : tools::OptionTaken::Failed;
        }
        return tools::OptionTaken::No;
    };
    tools::CommandLine line;
    if (!tools::readCommandLine(words, options, line, error)) return false;
    arguments.help = line.help;
    arguments.version = line.version;
    const std::vector<std::string>& positional = line.positional;
    if (arguments.help || arguments.version) return true;
    if (arguments.list) {
        if (!tools::checkPositionalCount(line, 1, "--list needs GAMEDIR alone", error))
            return false;
        arguments.gameDirectory = positional[0];
        return true;
    }
    if (!tools::checkPositionalCount(line, 4, "GAMEDIR, WORLD, LEVEL and OUT.PNG are needed",
                                     error))
        return false;
    arguments.gameDirectory = positional[0];
    if (!parseWorld(positional[1], arguments.world)) {
        error = "WORLD must be a letter A..E or a digit 0..4, not \"" + positional[1] + "\"";
        return false;
    }
    if (!parseSector(positional[2], arguments.sectorX, arguments.sectorY)) {
        error = "LEVEL must be a sector X,Y of the world map, each 0..15, not \"" + positional[2] +
                "\"";
        return false;
    }
    arguments.output = positional[3];
    return true;
}

} // namespace zone2png
