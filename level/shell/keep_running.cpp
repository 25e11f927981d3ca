#include "level/shell/keep_running.h"

#include "level/data/fatal_error.h"

namespace level {

namespace {

std::string recorded;

void recordFailure(std::string_view message) {
    if (recorded.empty()) recorded = message;
}

} // namespace

void beginKeepRunning() {
    recorded.clear();
    setFatalHandler(recordFailure);
}

std::string endKeepRunning() {
    setFatalHandler(nullptr);
    return std::move(recorded);
}

} // namespace level
