/*
 * Advances the animation counters by one pass, moving each bounce offset by the digit its phase
 * selects.
 */
#include "level/controls/animation.h"

namespace level {

int bounceStep(std::string_view steps, int phase) {
    const int length = static_cast<int>(steps.size());
    if (phase < length) return steps[static_cast<size_t>(phase)] - '0';
    // With 63 digits, phase 63 reads index 62 again and phase 125 reads index 0.
    return -(steps[static_cast<size_t>(2 * length - 1 - phase)] - '0');
}

void stepAnimation(AnimationCounters& c) {
    c.animTick = wrapped(c.animTick + 1, 64);
    c.angleTick = wrapped(c.angleTick + 1, 360);
    // The move uses the phase before it advances, so phase 0 counts.
    c.bounceOffsetA += bounceStep(BounceStepsA, c.bouncePhaseA);
    c.bouncePhaseA = wrapped(c.bouncePhaseA + 1, BouncePeriodA);
    c.bounceOffsetB += bounceStep(BounceStepsB, c.bouncePhaseB);
    c.bouncePhaseB = wrapped(c.bouncePhaseB + 1, BouncePeriodB);
    c.cycle60Up = wrapped(c.cycle60Up + 1, 60);
    c.cycle60Down = wrapped(c.cycle60Down - 1, 60);
}

} // namespace level
