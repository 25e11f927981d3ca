// What the window's close button does. The kit cannot know which key a program takes as its
// safe exit, and closing outright would lose unsaved work, so the first click gives the
// program an Esc (which backs out of dialogs and menus) and a second click within two
// seconds ends the process.
#pragma once

#include <cstdint>

namespace kit::sdl {

constexpr int64_t CloseConfirmNanoseconds = 2'000'000'000;

enum class CloseAction { SendEsc, EndProcess };

struct CloseClicks {
    bool clicked = false;
    int64_t lastClick = 0;
};

// With `alwaysEsc` (kit::setCloseButtonTypesEsc) every click sends Esc: the program asks
// before it loses work and leaves on its own.
CloseAction closeClicked(CloseClicks& clicks, int64_t now, bool alwaysEsc);

} // namespace kit::sdl
