// The headless backend: no window and no audio device. Input comes from a scenario script,
// the screen and the sound are read back by the scenario runner, and the clock counts
// passes, so every run of the same script gives the same result.
#pragma once

#include "kit/core/backend.h"

namespace kit::headless {

// The time of day a headless run starts at: noon, far from midnight's wrap.
constexpr double StartTimeOfDay = 12 * 3600.0;

const kit::backend::Backend* backend();

} // namespace kit::headless
