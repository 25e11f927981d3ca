// The SDL window: shows the text page or layer 0 at 4:3, integer-scaled or letterboxed, and
// toggles fullscreen. Presents once per call, without vsync (the passes are paced elsewhere).
#pragma once

#include "kit/sdl/viewport.h"

namespace kit::sdl {

struct WindowSettings {
    int scale = 0; // integer scale of the 4:3 frame; 0 = the largest that fits the desktop
    bool fullscreen = false;
};

// Returns 0, or NoDisplay (status set, the reason on stderr) with nothing left open.
int openWindow(const WindowSettings& settings);
void closeWindow();
bool windowOpen();

// Renders the screen as the kit has it now (text page shown or layer 0 with the palette)
// and presents it.
void presentScreen();

void toggleFullscreen();

// Where the frame was last shown, in window coordinates (the mouse's coordinates).
Rect shownFrame();

} // namespace kit::sdl
