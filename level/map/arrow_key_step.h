// The arrow keys step the current value of the map modes (cell code, object number).
#pragma once

#include <cstdint>
#include <string>

#include "kit/input/pass_keys.h"

namespace level {

// Up -10, Left -1, Right +1, Down +10; 0 for every other key.
inline int arrowKeyStep(const std::string& key) {
    struct KeyStep {
        uint8_t scanCode;
        int step;
    };
    constexpr KeyStep KeySteps[] = {
        {kit::UpKey, -10}, {kit::LeftKey, -1}, {kit::RightKey, 1}, {kit::DownKey, 10}};
    for (const KeyStep& k : KeySteps)
        if (kit::isExtended(key, k.scanCode)) return k.step;
    return 0;
}

} // namespace level
