/*
 * Swaps in a handler that keeps only the first failure message. One shared record serves each
 * begin and end pair, so pairs must not nest.
 */
#include "level/shell/keep_running.h"

#include "level/data/fatal_error.h"

namespace level {

namespace {

std::string recorded;
FatalHandler previousHandler = nullptr;

void recordFailure(std::string_view message) {
    if (recorded.empty()) recorded = message;
}

} // namespace

void beginKeepRunning() {
    recorded.clear();
    previousHandler = setFatalHandler(recordFailure);
}

std::string endKeepRunning() {
    setFatalHandler(previousHandler);
    return std::move(recorded);
}

} // namespace level
