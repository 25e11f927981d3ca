/*
 * Makes a write past the file size limit fail instead of ending the process.
 */
#include "kit/kit.h"

#include <csignal>

namespace kit {

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace kit
