// SDL keyboard events to the PC keyboard of kit::input: scan codes by physical position, DOS
// key codes from the US table, printable characters from the host layout's text input, and
// the fullscreen toggle Alt+Enter kept away from the programs.
#pragma once

#include <SDL2/SDL_scancode.h>

#include "kit/input/key_table.h"

#include <cstdint>

namespace kit::sdl {

// An Alt key alone is reported to the programs only once it has been held this long, another
// key or a mouse button goes down with it, or it is released. So Alt+Enter (and Alt+Tab to
// another window) never arms a program's Alt menu.
constexpr int64_t AltRevealNanoseconds = 300'000'000;

struct KeyboardState {
    uint8_t held = 0;        // kit::input::Modifier bits physically held
    uint8_t unrevealed = 0;  // Alt keys held but not yet reported
    uint8_t swallowed = 0;   // Alt keys of an Alt+Enter: their release is not reported either
    uint8_t releaseNext = 0; // Alt keys whose release waits for the next pass
    int64_t altDownAt = 0;
    bool enterSwallowed[2] = {}; // main Enter, keypad Enter: release of a toggle press
    const kit::input::Key* lastDown = nullptr; // last key pressed and still held
};

enum class KeyAction { None, ToggleFullscreen };

void resetKeyboard(KeyboardState& state);

KeyAction keyEvent(KeyboardState& state, SDL_Scancode scancode, bool down, bool repeat,
                   int64_t now);

// SDL_TEXTINPUT: characters the host layout typed. Ignored while Ctrl or Alt is held, where the
// US table gives the DOS codes (Ctrl+letter, Alt+letter) instead; so AltGr characters of other
// layouts cannot be typed, as with a US keyboard driver.
void textEvent(const KeyboardState& state, const char* utf8);

// A mouse button went down or up: an Alt held with it counts as held.
void mouseButtonEvent(KeyboardState& state);

// The window lost the keyboard: every held key is released (no Alt stuck after Alt+Tab).
void keyboardFocusLost(KeyboardState& state);

// Once per pass, before the pass's events: the release of a quick Alt tap (its press was
// reported in the previous pass) and the reveal of an Alt held long enough.
void keyboardPass(KeyboardState& state, int64_t now);

} // namespace kit::sdl
