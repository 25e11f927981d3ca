#include "kit/input/wheel.h"

#include "kit/kit.h"

#include <algorithm>

namespace kit::input {

namespace {

int pending = 0;      // notches waiting; the sign is their direction
int passesUnread = 0; // retraces since the program last read the wheel, while notches wait
bool read = false;    // the program read the wheel in this pass

} // namespace

void addWheelNotches(int notches) {
    if ((notches > 0 && pending < 0) || (notches < 0 && pending > 0)) pending = 0;
    pending = std::clamp(pending + notches, -MostPendingWheelNotches, MostPendingWheelNotches);
}

void wheelPass() {
    passesUnread = pending == 0 || read ? 0 : passesUnread + 1;
    read = false;
    if (passesUnread >= WheelLapsePasses) {
        pending = 0;
        passesUnread = 0;
    }
}

void resetWheel() {
    pending = 0;
    passesUnread = 0;
    read = false;
}

} // namespace kit::input

namespace kit {

int readWheel() {
    const int notch = input::pending > 0 ? 1 : input::pending < 0 ? -1 : 0;
    input::pending -= notch;
    input::read = true;
    return notch;
}

} // namespace kit
