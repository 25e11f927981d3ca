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
int64_t passesAtClockSet = 0;
double clockSetTo = StartTimeOfDay;

int open() {
    // A scripted mouse is always there: the level editor refuses to run without one.
    input::setMouseDetected(true);
    return 0;
}

void endPass() {
    ++passes;
}

double timeOfDay() {
    const double seconds =
        clockSetTo + static_cast<double>(passes - passesAtClockSet) / PassesPerSecond;
    const double wrapped = std::fmod(seconds, SecondsPerDay);
    return wrapped < 0 ? wrapped + SecondsPerDay : wrapped;
}

// Nothing to show: the scenario runner reads the screen when a script asks for it.
const kit::backend::Backend headless = {"headless", open, nullptr, nullptr, endPass, timeOfDay};

} // namespace

const kit::backend::Backend* backend() {
    return &headless;
}

void setTimeOfDay(double secondsSinceMidnight) {
    clockSetTo = secondsSinceMidnight;
    passesAtClockSet = passes + 1;
}

} // namespace kit::headless
