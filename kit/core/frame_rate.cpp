/*
 * Counts passes and publishes the total once the caller's clock passes the stored time.
 */
#include "kit/core/frame_rate.h"

#include <cmath>

namespace kit {

void stepFrameRate(FrameRate& rate, double now) {
    if (rate.passesThisSecond < FrameRateCap) ++rate.passesThisSecond;
    if (now > rate.nextUpdate) {
        rate.shown = rate.passesThisSecond;
        rate.passesThisSecond = 0;
        rate.nextUpdate = now + 1;
    }
    // Zero makes the next pass at a positive time publish.
    if (std::abs(rate.nextUpdate - now) > 2) rate.nextUpdate = 0;
}

} // namespace kit
