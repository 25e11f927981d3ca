// File operations after start-up must not end the editor: run them so that a failure comes
// back as a message to show, with the editor still running.
#pragma once

#include <string>
#include <utility>

namespace level {

void beginKeepRunning();
// The failure message recorded since beginKeepRunning, "" when there was none.
std::string endKeepRunning();

// Runs `operation` (a call that reports failures through fatalError); returns "" when it
// succeeded, else the message it would have ended the editor with.
template <typename Operation> std::string keepRunning(Operation&& operation) {
    beginKeepRunning();
    const bool done = std::forward<Operation>(operation)();
    std::string message = endKeepRunning();
    if (!done && message.empty()) message = "Operation failed";
    return message;
}

} // namespace level
