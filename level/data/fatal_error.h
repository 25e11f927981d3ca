// The level editor's one way out on a start-up or file failure.
#pragma once

#include <string_view>

namespace level {

// Receives the final message text (never empty). The default handler closes the kit,
// prints the message and ends the process with exit code 1.
using FatalHandler = void (*)(std::string_view message);

// Installs the handler and returns the one it replaces; nullptr stands for the default.
// Tests install one that records.
FatalHandler setFatalHandler(FatalHandler handler);
[[noreturn]] void defaultFatalHandler(std::string_view message);

// Reports a fatal error: an empty message stands for the kit's last error text. Returns
// false, so that loaders can `return fatalError(...)` when the handler does not end the run.
bool fatalError(std::string_view message);

} // namespace level
