// Counters that every pass advances once; the modes animate markers, pulses and previews by
// them.
#pragma once

#include <string_view>

namespace level {

// Each digit is how far the offset moves in one pass: the first half of the period walks the
// string forwards adding, the second half walks it back subtracting, so the offset swings out
// and returns to where it started.
constexpr std::string_view BounceStepsA =
    "222222212121212112112112111111011010110101010100100010000100000";
constexpr std::string_view BounceStepsB =
    "44443434333332323232222222212121212112112112111111011010110101010100100010000100000";
constexpr int BouncePeriodA = 2 * static_cast<int>(BounceStepsA.size()); // 126
constexpr int BouncePeriodB = 2 * static_cast<int>(BounceStepsB.size()); // 166

// `value` brought into 0 .. period - 1, negative values too.
constexpr int wrapped(int value, int period) {
    return (value % period + period) % period;
}

struct AnimationCounters {
    int animTick = 0;  // AnimTick 0..63
    int angleTick = 0; // AngleTick 0..359
    int bouncePhaseA = 0;
    int bouncePhaseB = 0;
    int bounceOffsetA = 0; // BounceOffsetA
    int bounceOffsetB = 0; // BounceOffsetB
    int cycle60Up = 0;     // Cycle60Up 0..59
    int cycle60Down = 0;   // Cycle60Down 59..0
};

// The signed move of a bounce offset at `phase` (0 .. 2 x steps.size() - 1).
int bounceStep(std::string_view steps, int phase);
void stepAnimation(AnimationCounters& counters);

} // namespace level
