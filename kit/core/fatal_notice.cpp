/*
 * Shows a process's last message in a box when nobody could read it on a terminal. A notice has to
 * be installed beforehand; at the end the facts are gathered into an Ending, and the box is shown
 * only if the decision function agrees.
 */
#include "kit/core/fatal_notice.h"

#include <unistd.h>

#include "kit/core/backend.h"
#include "kit/core/window_identity.h"

namespace kit {

namespace {
// Only the pointer is kept, so the notice must live until the process ends. Null means none is
// installed.
const backend::FatalNotice* installedNotice = nullptr;
}

namespace backend {
void setFatalNotice(const FatalNotice* notice) {
    installedNotice = notice;
}
} // namespace backend

namespace core {

bool fatalBoxWanted(const Ending& ending) {
    return ending.messageGiven && ending.exitCode != 0 && ending.noticeInstalled &&
           ending.windowSystem && !ending.stdoutTerminal && !ending.stderrTerminal;
}

std::string fatalBoxTitle(std::string_view windowTitle) {
    // When the separator is missing, find returns npos and substr takes the whole title.
    const std::string_view program = windowTitle.substr(0, windowTitle.find(" - "));
    return program.empty() ? std::string("Velora") : std::string(program);
}

void showFatalNoticeIfUnseen(std::string_view message, int exitCode) {
    Ending ending;
    ending.messageGiven = !message.empty();
    ending.exitCode = exitCode;
    ending.noticeInstalled = installedNotice != nullptr;
    // The window system is asked only when it matters, so a run without a notice stays quiet.
    ending.windowSystem = ending.noticeInstalled && installedNotice->windowSystemPresent();
    ending.stdoutTerminal = isatty(STDOUT_FILENO) == 1;
    ending.stderrTerminal = isatty(STDERR_FILENO) == 1;
    // A positive answer requires an installed notice, so the pointer is not null here.
    if (fatalBoxWanted(ending))
        installedNotice->show(fatalBoxTitle(windowIdentity().title), message);
}

} // namespace core

} // namespace kit
