// A key press or release put into SDL's own event queue, as the keyboard would, so what reads
// it (the event pump, a program's pass) takes the same way as with a real key. For measuring
// that way from outside the backend.
#pragma once

#include "kit/input/key_table.h"

namespace kit::sdl {

// Queues the key at its physical position. False when the key has no position on an SDL
// keyboard or the queue takes no event (SDL not started).
bool queueKeyEvent(const kit::input::Key& key, bool down);

} // namespace kit::sdl
