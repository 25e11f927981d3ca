#include "level/data/fatal_error.h"

#include <string>

#include "kit/kit.h"
#include "level/data/printable_text.h"

namespace level {

namespace {
FatalHandler currentHandler = nullptr;
}

FatalHandler setFatalHandler(FatalHandler handler) {
    const FatalHandler previous = currentHandler;
    currentHandler = handler;
    return previous;
}

void defaultFatalHandler(std::string_view message) {
    kit::endProcess(message, 1);
}

bool fatalError(std::string_view message) {
    // The kit's text has to be taken before the handler closes the kit.
    const std::string text = printableText(message.empty() ? kit::errorText() : message);
    if (currentHandler) {
        currentHandler(text);
    } else {
        defaultFatalHandler(text);
    }
    return false;
}

} // namespace level
