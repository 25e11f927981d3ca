/*
 * Finds a key's SDL scancode by searching pcKey's mapping backwards, then pushes a matching
 * keyboard event.
 */
#include "kit/sdl/queued_keys.h"

#include <SDL.h>

#include "kit/sdl/scancode_map.h"

namespace kit::sdl {

bool queueKeyEvent(const kit::input::Key& key, bool down) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        const auto scancode = static_cast<SDL_Scancode>(code);
        // Compared by address, so `key` must be the very object pcKey returns; an equal copy
        // matches nothing.
        if (pcKey(scancode) != &key) continue;
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        return SDL_PushEvent(&event) == 1;
    }
    return false;
}

} // namespace kit::sdl
