// zoneedit: the level editor. The port options come first; the rest is the editor's own.
#include <cstdio>
#include <string>

#include "apps/game_folder/game_folder.h"
#include "kit/port/port.h"
#include "level/shell/zoneedit.h"

namespace {

// The closing empty line sets this text off from the port's option list, which main prints right
// behind it.
constexpr const char* Usage = "usage: zoneedit [port options] [/NOSOUND]\n"
                              "  Runs in the game folder: the current directory when it holds "
                              "a game,\n"
                              "  else --game DIR.\n"
                              "  /NOSOUND (any text holding NO and SOUND) skips the sound "
                              "card.\n\n";

} // namespace

// Parsing comes first, and its failure ends with 2. Help and version return before
// startInGameFolder, so they work without a game and leave the disk as it was.
int main(int argc, char** argv) {
    kit::port::Options options;
    std::string error;
    if (!kit::port::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "zoneedit: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s%s", Usage, kit::port::helpText().c_str());
        return 0;
    }
    if (options.version) {
        std::fputs(kit::port::versionText("zoneedit").c_str(), stdout);
        return 0;
    }
    std::string notice;
    // On 0 the current directory is the game folder, as level::run needs it; any other value
    // becomes the exit code, its message already on standard error.
    if (const int code = apps::startInGameFolder(apps::Program::Level, "zoneedit", options, notice))
        return code;
    return level::run(options.rest, notice);
}
