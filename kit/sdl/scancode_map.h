// Physical keys: SDL scancodes (USB positions) to the PC keyboard keys of kit::input, so the
// keyboard piano and port 0x60 see the same physical keys on every layout.
#pragma once

#include <SDL2/SDL_scancode.h>

#include "kit/input/key_table.h"

namespace kit::sdl {

// The PC key at this position, or nullptr for keys a PC/AT keyboard does not have (GUI keys,
// media keys, the extra ISO key left of Z).
const kit::input::Key* pcKey(SDL_Scancode scancode);

} // namespace kit::sdl
