#include "kit/sdl/wheel_motion.h"

#include <cmath>

namespace kit::sdl {

int wheelNotches(WheelMotion& motion, float amount, bool flipped) {
    if (!std::isfinite(amount)) return 0;
    if (flipped) amount = -amount;
    if ((amount > 0 && motion.partial < 0) || (amount < 0 && motion.partial > 0))
        motion.partial = 0;
    motion.partial += amount;
    // Whole notches toward zero; the rest waits for the next event. Ten tenths make a notch
    // though their float sum may fall a hair short of one. Far beyond any real turn the count
    // is held, so a broken driver's value cannot overflow it.
    constexpr float Slack = 1e-3f;
    const float whole = std::trunc(motion.partial + (motion.partial > 0 ? Slack : -Slack));
    motion.partial -= whole;
    constexpr float MostNotches = 1000;
    return static_cast<int>(std::fmax(-MostNotches, std::fmin(MostNotches, whole)));
}

void resetWheelMotion(WheelMotion& motion) {
    motion.partial = 0;
}

} // namespace kit::sdl
