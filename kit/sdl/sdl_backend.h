// The SDL2 backend: a real window, the audio device, keyboard and mouse events, and passes
// paced at exactly 70 per second.
#pragma once

#include "kit/core/backend.h"
#include "kit/port/port.h"

namespace kit::sdl {

// The backend table, set up with the port options (scale, fullscreen, audio buffer).
const kit::backend::Backend* backend(const kit::port::Options& options);

} // namespace kit::sdl
