// zoneedit: the level editor. The port options come first; the rest is the editor's own.
#include <cstdio>
#include <string>

#include "kit/port/port.h"
#include "level/shell/zoneedit.h"

namespace {

// The closing blank line sets this text apart from the port options' help, which main prints
// straight after it.
constexpr const char* Usage = "usage: zoneedit [port options] [/NOSOUND]\n"
                              "  Runs in the current directory, the game's data folder.\n"
                              "  /NOSOUND (any text holding NO and SOUND) skips the sound "
                              "card.\n\n";

} // namespace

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
    // Comes after the help and version exits, so those work even when apply would fail. A failure
    // here ends with 2, like a parse error, and the editor is never started.
    if (!kit::port::apply(options, error)) {
        std::fprintf(stderr, "zoneedit: %s\n", error.c_str());
        return 2;
    }
    return level::run(options.rest);
}
