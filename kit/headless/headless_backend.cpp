#include "kit/headless/headless_backend.h"

#include "kit/input/mouse.h"

#include <cmath>
#include <cstdint>

namespace kit::headless {

namespace {

constexpr double PassesPerSecond = 70.0;
constexpr double SecondsPerDay = 24 * 3600.0;

// Counted from program start, not kit::init, so the clock keeps running across init/close.
int64_t passes = 0;

int open() {
    // A scripted mouse is always there: the level editor refuses to run without one.
    input::setMouseDetected(true);
    return 0;
}

void endPass() {
    ++passes;
}

double timeOfDay() {
    return std::fmod(StartTimeOfDay + static_cast<double>(passes) / PassesPerSecond, SecondsPerDay);
}

// Nothing to show: the scenario runner reads the screen when a script asks for it.
const kit::backend::Backend headless = {"headless", open, nullptr, nullptr, endPass, timeOfDay};

} // namespace

const kit::backend::Backend* backend() {
    return &headless;
}

} // namespace kit::headless
