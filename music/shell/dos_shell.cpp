// The DOS Shell menu item: the user's command interpreter, then back to the editor.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "kit/kit.h"
#include "music/play/sequencer.h"
#include "music/shell/actions.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

extern char** environ;

namespace music {

namespace {

// The interpreter the user chose in SHELL when it is an absolute path, else the system one.
const char* interpreterPath() {
    const char* shell = std::getenv("SHELL");
    return shell && shell[0] == '/' ? shell : "/bin/sh";
}

// Runs the interpreter on the terminal the editor was started from, and waits for it. An
// editor without a terminal (started from a desktop or a script) has nobody to type into
// an interpreter, so none is started.
void runInterpreter() {
    if (!isatty(STDIN_FILENO)) return;
    const char* path = interpreterPath();
    char* const arguments[] = {const_cast<char*>(path), nullptr};
    // The editor ignores the file-size signal (kit::ignoreFileSizeSignal); the user's
    // interpreter gets it back as any shell has it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path, nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

void runDosShell(Editor& editor) {
    kit::Cell* shown = kit::textPage(ShownPage);
    std::fill_n(shown, kit::TextColumns * kit::TextRows, kit::Cell{' ', attribute(7, 0)});
    kit::showTextPage(ShownPage);
    StopPlayback(editor.playback);
    kit::waitRetrace();
    runInterpreter();
    WriteText(ShownPage, 25, 1, "Press any key to continue", 7, 0);
    do {
        kit::waitRetrace();
    } while (kit::readKey().empty());
    editor.input.key.clear();
}

} // namespace music
