// zone2png: draws a whole level as the level editor's sector preview shows it, every sector
// of it side by side, into a PNG file. For build pipelines and for looking at levels without
// opening the editor.
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "tools/command_line/command_line.h"
#include "tools/zone2png/level_list.h"
#include "tools/zone2png/level_picture.h"
#include "tools/zone2png/zone2png_arguments.h"

namespace {

// The layer names, the ranges and the exit codes are described here as text only, so a change in
// the parser needs the same change in these lines.
constexpr char Usage[] =
    "Usage: zone2png GAMEDIR WORLD LEVEL OUT.PNG [--tick N] [--layers LIST]\n"
    "       zone2png --list GAMEDIR\n"
    "Draws a level of the game in GAMEDIR as the level editor's sector preview shows it: all\n"
    "its sectors, 288 x 160 pixels each, side by side, through the level's palette.\n"
    "\n"
    "  WORLD          the world: a letter A..E or a digit 0..4\n"
    "  LEVEL          a sector of the world map the level covers, as X,Y (each 0..15),\n"
    "                 for example 0,0\n"
    "  --tick N       the picture the preview shows on the N-th pass (70 a second) after\n"
    "                 the level is opened: its animations, drifts, fades and colour\n"
    "                 rotations at that pass (default 0: the level as saved)\n"
    "  --layers LIST  what to draw, a comma-separated list of bg (the background), plane1\n"
    "                 (the second tile layer), plane0 (the main tile layer) and objects (the\n"
    "                 object markers and, in the demo levels, the heroine); default all four\n"
    "  --list         list the levels of GAMEDIR instead: for each, its world, its first\n"
    "                 (top-left) sector, its size in sectors and its text\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "\n"
    "GAMEDIR is only read. OUT.PNG is replaced only when the picture is complete.\n"
    "Exit codes: 0 done, 1 the game data or the output failed, 2 wrong arguments.\n";

// Through the kit's writer: a failed write leaves an old picture as it was, and a replaced
// one keeps its mode and owner.
std::string writePicture(const std::string& path, const zone2png::LevelPicture& picture) {
    // The whole PNG is built in memory first, so an encoding problem returns before the output
    // path is touched.
    std::vector<uint8_t> png;
    // An empty text means success here, as it does for this function's own result, which main
    // tests in the same way.
    if (std::string problem = zone2png::encodeLevelPicture(picture, png); !problem.empty())
        return "cannot make the picture: " + problem;
    if (kit::writeFile(path, png.data(), png.size()) != 0)
        return "cannot write " + path + ": " + kit::errorText();
    return "";
}

} // namespace

int main(int argc, char** argv) {
    // Starts at argv + 1 to leave out the program's own name.
    const std::vector<std::string> words(argv + 1, argv + argc);
    zone2png::Arguments arguments;
    std::string error;
    // The result is not acted on here: it goes to answerCommandLine together with the error text
    // and the help and version flags, so one place decides whether the run ends early.
    const bool understood = zone2png::parseArguments(words, arguments, error);
    // Has to come before arguments is used for work, since after a failed parse its fields need
    // not describe a complete request.
    if (const auto done = tools::answerCommandLine("zone2png", Usage, understood, error,
                                                   arguments.help, arguments.version))
        return *done;
    // Listing ends the run here, so the world, sector and output fields are not read in this mode.
    if (arguments.list) {
        std::vector<zone2png::LevelEntry> levels;
        error = zone2png::listLevels(arguments.gameDirectory, levels);
        if (!error.empty()) return tools::failTool("zone2png", error);
        // Printed with fputs because a percent sign in a level's text would be taken as a format
        // by printf. The text is made only after listLevels has succeeded, so a failure prints no
        // partial list.
        std::fputs(zone2png::levelListText(levels).c_str(), stdout);
        return 0;
    }
    zone2png::LevelPicture picture;
    // The request is filled by position, so these values must stay in the order of its fields; two
    // swapped sector numbers would still compile and draw another level.
    error = zone2png::drawLevelPicture({arguments.gameDirectory, arguments.world, arguments.sectorX,
                                        arguments.sectorY, arguments.tick, arguments.parts},
                                       picture);
    // Writing is skipped when drawing failed, which leaves an earlier OUT.PNG alone. Both steps
    // report through error, so the single test below covers either one.
    if (error.empty()) error = writePicture(arguments.output, picture);
    if (!error.empty()) return tools::failTool("zone2png", error);
    return 0;
}
