#include "kit/kit.h"

#include "kit/core/fatal_notice.h"

#include <cstdio>
#include <cstdlib>

namespace kit {

void endProcess(std::string_view message, int exitCode) {
    // The message comes after close, so that it stands on the terminal once the screen is
    // back in text mode.
    close();
    if (!message.empty()) std::printf("%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stdout);
    core::showFatalNoticeIfUnseen(message, exitCode);
    std::exit(exitCode);
}

} // namespace kit
