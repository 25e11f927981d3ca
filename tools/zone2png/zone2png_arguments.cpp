/*
 * Turns the words of a call into the settings of one run, either a picture or a list of levels. A
 * shared reader walks the words and offers them to a callback that knows this tool's own options;
 * the words left over are then counted and read by position. Options are stored as they are met,
 * so a refused call can leave the arguments partly filled.
 */
#include "tools/zone2png/zone2png_arguments.h"

#include <sstream>

#include "level/data/world.h"
#include "tools/command_line/command_line.h"
#include "tools/level_session/level_session.h"

namespace zone2png {

namespace {

bool parseLayers(const std::string& text, level::SectorParts& parts, std::string& error) {
    // A list replaces the default instead of adding to it: "plane0,bg" shows those two and hides
    // the others. Order and repeats make no difference.
    parts = {false, false, false, false};
    std::istringstream names(text);
    std::string name;
    bool any = false;
    // An empty text yields no name at all, which `any` catches below. A comma at the end is
    // accepted, but "bg,,plane0" holds an empty name and is refused as unknown.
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
    // Answers Yes for a word it took, Failed with the reason in `why`, and No for a word that is
    // not one of its own. An option with a value takes it through next(), which is null when there
    // is none.
    const tools::ToolOptions options = [&](const std::string& word, const tools::NextWord& next,
                                           std::string& why) {
        if (word == "--list") {
            arguments.list = true;
            return tools::OptionTaken::Yes;
        }
        if (word == "--tick") {
            const std::string* value = next();
            // Both limits are allowed: 70 x 60 x 60 x 24 makes 6048000 the largest tick.
            if (value && tools::parseNumber(*value, 0, LongestTick, arguments.tick))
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
    // Help and version come before the counting, so "--help" is accepted without a game folder.
    if (arguments.help || arguments.version) return true;
    if (arguments.list) {
        // A list covers the whole game, so a world or level beside the folder is an error. The
        // count is checked before `positional` is indexed.
        if (!tools::checkPositionalCount(line, 1, "--list needs GAMEDIR alone", error))
            return false;
        arguments.gameDirectory = positional[0];
        return true;
    }
    if (!tools::checkPositionalCount(line, 4, "GAMEDIR, WORLD, LEVEL and OUT.PNG are needed",
                                     error))
        return false;
    arguments.gameDirectory = positional[0];
    // World and sector are checked here for form and range; whether a level lies there shows only
    // when it is loaded.
    if (!tools::parseLevelPlace(positional[1], positional[2], arguments.world, arguments.sectorX,
                                arguments.sectorY, error))
        return false;
    arguments.output = positional[3];
    return true;
}

} // namespace zone2png
