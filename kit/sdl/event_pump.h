// Feeds the SDL events that arrived during a pass to kit::input.
#pragma once

#include <cstdint>

namespace kit::sdl {

void resetEvents(); // at open: nothing held, mouse detected, text input on
void pumpEvents(int64_t now);

} // namespace kit::sdl
