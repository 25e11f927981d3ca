// The desktop's message box for a fatal message (see kit/core/fatal_notice.h).
#pragma once

#include "kit/core/backend.h"

namespace kit::sdl {

// True when the environment names a desktop SDL can show a box on: an X or Wayland display,
// and no video driver that draws nowhere ("dummy", "offscreen").
bool windowSystemNamed(const char* display, const char* waylandDisplay, const char* videoDriver);

const kit::backend::FatalNotice* fatalNotice();

} // namespace kit::sdl
