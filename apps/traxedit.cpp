// traxedit: the music editor. The port options come first; the rest is the editor's own.
#include <cstdio>
#include <string>

#include "apps/game_folder/game_folder.h"
#include "kit/port/port.h"
#include "music/shell/startup.h"

namespace {

// Ends with an empty line because the port's help text is printed straight after it.
constexpr const char* Usage = "usage: traxedit [port options] [CAS or CXE file]\n"
                              "  The file is looked up in the MUSIC folder of the game "
                              "folder:\n"
                              "  the current directory when it holds a game, else --game "
                              "DIR.\n"
                              "  A CXE file is played with the stand-alone player.\n\n";

} // namespace

// Help and version are answered before the game folder is chosen, so asking for them neither
// writes starter data nor changes the directory. Options that do not parse end with 2.
int main(int argc, char** argv) {
    kit::port::Options options;
    std::string error;
    if (!kit::port::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "traxedit: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s%s", Usage, kit::port::helpText().c_str());
        return 0;
    }
    if (options.version) {
        std::fputs(kit::port::versionText("traxedit").c_str(), stdout);
        return 0;
    }
    std::string notice;
    // Any code but 0 ends the program here, with the problem already printed by startInGameFolder.
    // The notice stays empty unless a starter game was just made.
    if (const int code = apps::startInGameFolder(apps::Program::Music, "traxedit", options, notice))
        return code;
    return music::run(options.rest, notice);
}
