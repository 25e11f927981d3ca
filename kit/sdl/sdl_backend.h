// The SDL2 backend: a real window, the audio device, keyboard and mouse events, and passes
// paced at exactly 70 per second.
#pragma once

#include <string>

#include "kit/core/backend.h"
#include "kit/sdl/window.h"

namespace kit::sdl {

// The backend table, set up with the window settings and the audio buffer in samples.
const kit::backend::Backend* backend(const WindowSettings& window, int audioBufferSamples);

// The user's preference folder for this program (ending in "/"), created if needed; "" when
// the system has none.
std::string preferenceFolder(const std::string& program);

} // namespace kit::sdl
