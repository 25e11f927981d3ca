/*
 * Reads and sleeps on CLOCK_MONOTONIC, so a deadline computed from one function's result is valid
 * for the other.
 */
#include "kit/sdl/pass_clock.h"

#include <cerrno>
#include <ctime>

namespace kit::sdl {

int64_t monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void sleepUntil(int64_t deadline) {
    timespec until{};
    until.tv_sec = static_cast<time_t>(deadline / 1'000'000'000);
    until.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    // The call returns its error code directly; EINTR retries with the same absolute time.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

} // namespace kit::sdl
