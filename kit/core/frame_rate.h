// Passes per second, counted against the time of day, for the programs' "FPS:" read-outs.
#pragma once

namespace kit {

constexpr int FrameRateCap = 32760;

struct FrameRate {
    int passesThisSecond = 0;
    int shown = 0;         // the value "FPS:" shows
    double nextUpdate = 0; // time of day of the next update
};

// One pass: counts it, and once the stored time has passed shows the count and starts the
// next second. A clock that jumps (midnight, a changed time) by more than 2 s resets it.
void stepFrameRate(FrameRate& rate, double now);

} // namespace kit
