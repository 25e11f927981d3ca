// The monotonic clock the passes are paced by, and a sleep to an absolute deadline on it.
#pragma once

#include <cstdint>

namespace kit::sdl {

int64_t monotonicNow(); // nanoseconds

// Sleeps until `deadline` (an absolute monotonic time); returns at once if it has passed.
// An absolute deadline does not drift when the sleep is interrupted or starts late.
void sleepUntil(int64_t deadline);

} // namespace kit::sdl
