#include "kit/port/port.h"

#include "kit/core/backend.h"
#include "kit/core/sandbox.h"
#include "kit/headless/headless_backend.h"
#include "kit/input/keyboard.h"
#include "kit/kit.h"
#include "kit/port/option_parsing.h"
#include "kit/scenario/runner.h"
#include "kit/sdl/fatal_box.h"
#include "kit/sdl/sdl_backend.h"
#include "kit/sound/audio_output.h"
#include "kit/text/text_pages.h"

#include "velora_version.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace kit::port {

namespace {

// The settings file holds a few lines of options.
constexpr size_t MaxSettingsBytes = 64 * 1024;

std::string programName = "velora";

// settings.ini in the user's preference folder for this program; "" when there is none.
std::string settingsPath() {
    const std::string folder = sdl::preferenceFolder(programName);
    return folder.empty() ? std::string() : folder + "settings.ini";
}

} // namespace

bool parse(int argc, char** argv, Options& options, std::string& error) {
    options = Options{};
    if (argc > 0) programName = std::filesystem::path(argv[0]).filename().string();
    // The settings file holds window and audio settings only, which a headless run has no
    // use for: scenario runs must not depend on the user's own settings.
    const bool headless = std::any_of(argv + std::min(argc, 1), argv + argc,
                                      [](const char* a) { return std::string(a) == "--headless"; });
    const std::string path = headless ? std::string() : settingsPath();
    // A settings file that cannot be read counts as none, like a missing one.
    if (std::vector<uint8_t> bytes;
        !path.empty() && readHostFile(path, MaxSettingsBytes, bytes) == 0) {
        if (bytes.size() > MaxSettingsBytes) {
            error = path + ": longer than " + std::to_string(MaxSettingsBytes) + " bytes";
            return false;
        }
        if (!parseSettings(std::string(bytes.begin(), bytes.end()), options, error)) {
            error = path + ": " + error;
            return false;
        }
    }
    if (!parseArguments(argc, argv, options, error)) return false;
    // Nothing would ever end a headless run without a script: it would spin unpaced forever.
    if (options.headless && options.script.empty() && !options.help && !options.version) {
        error = "--headless needs --script FILE (a headless run is driven by a scenario script)";
        return false;
    }
    return true;
}

std::string helpText() {
    std::string path = settingsPath();
    // Shown the way a user types it (and the same in the man page, whoever built it).
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0' && path.rfind(std::string(home) + "/", 0) == 0)
        path = "~" + path.substr(std::string(home).size());
    return "Port options:\n"
           "  --headless          no window and no audio device (for scenario scripts)\n"
           "  --script FILE       play the scenario script FILE (docs/scenarios.md)\n"
           "  --scale N           window scale 1..16; 0 = the largest that fits (default)\n"
           "  --fullscreen        start full screen\n"
           "  --windowed          start in a window\n"
           "  --renderer NAME     auto (SDL's choice, software where no graphics card\n"
           "                      draws; the default), software or accelerated\n"
           "  --audio-buffer N    audio device buffer in samples, a power of two 64..8192\n"
           "                      (default 256)\n"
           "  --game DIR          work in the game folder DIR, from anywhere; a missing or\n"
           "                      empty one gets the starter game. Without it, started\n"
           "                      where no game is, the program works in\n"
           "                      $XDG_DATA_HOME/velora/game (~/.local/share/velora/game)\n"
           "  --sandbox DIR       refuse every file name outside the folder DIR, as a missing\n"
           "                      file (for unattended runs of random input)\n"
           "  --help              show this help\n"
           "  --version           show the program's name and version\n"
           "  --                  what follows is for the program itself\n"
           "Settings file: " +
           (path.empty() ? std::string("(no preference folder)") : path) +
           "\n"
           "  lines \"scale = N\", \"fullscreen = yes|no\", \"renderer = NAME\",\n"
           "  \"audio-buffer = N\"; the command line wins over the file.\n";
}

std::string versionText(const char* programName) {
    return std::string(programName) + " " + velora::Version + "\n";
}

bool apply(const Options& options, std::string& error) {
    std::vector<scenario::Command> commands;
    if (!options.script.empty() && !scenario::loadScript(options.script, commands, error))
        return false;
    if (!options.sandbox.empty() && !kit::setSandbox(options.sandbox)) {
        error = "cannot use " + options.sandbox + " as the sandbox folder";
        return false;
    }
    backend::select(options.headless
                        ? headless::backend()
                        : sdl::backend({options.scale, options.fullscreen, options.renderer},
                                       options.audioBuffer));
    // A window run without a script may have been started from a desktop menu, where nobody
    // reads the printed fatal message; a headless or scripted run must never wait on a box.
    backend::setFatalNotice(options.headless || !options.script.empty() ? nullptr
                                                                        : sdl::fatalNotice());
    // Once per process: a second apply must not register the subsystems twice.
    static bool registered = false;
    if (!registered) {
        backend::addSubsystem(sound::soundSubsystem());
        backend::addSubsystem(text::textSubsystem());
        backend::addSubsystem(input::inputSubsystem());
        registered = true;
    }
    if (!options.script.empty()) {
        // Paths in the script are taken from where the program started; it changes directory.
        std::error_code problem;
        const std::filesystem::path start = std::filesystem::current_path(problem);
        if (problem) {
            error = "cannot tell the current directory: " + problem.message();
            return false;
        }
        scenario::startRun(std::move(commands), options.script, start.string());
        backend::setPassHook(scenario::scenarioPassHook);
    }
    return true;
}

} // namespace kit::port
