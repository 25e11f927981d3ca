#include "kit/input/wheel.h"

#include "kit/kit.h"

#include <algorithm>

namespace kit::input {

namespace {

int pending = 0; // notches waiting; the sign is their direction

} // namespace

void addWheelNotches(int notches) {
    if ((notches > 0 && pending < 0) || (notches < 0 && pending > 0)) pending = 0;
    pending = std::clamp(pending + notches, -MostPendingWheelNotches, MostPendingWheelNotches);
}

void resetWheel() {
    pending = 0;
}

} // namespace kit::input

namespace kit {

int readWheel() {
    const int notch = input::pending > 0 ? 1 : input::pending < 0 ? -1 : 0;
    input::pending -= notch;
    return notch;
}

} // namespace kit
