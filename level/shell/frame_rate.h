// Passes per second, counted against the time of day.
#pragma once

#include "level/shell/shell_state.h"

namespace level {

// One pass: counts it, and once the stored time has passed shows the count and starts the
// next second. A clock that jumps (midnight, a changed time) by more than 2 s resets it.
void stepFrameRate(FrameRate& rate, double now);

} // namespace level
