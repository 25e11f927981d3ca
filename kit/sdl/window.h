// The SDL window: shows the text page or layer 0 at 4:3, integer-scaled or letterboxed, and
// toggles fullscreen. Presents without vsync (the passes are paced elsewhere), and only when
// what it shows has changed or the desktop lost the window's picture, so an idle editor costs
// next to nothing.
#pragma once

#include "kit/sdl/viewport.h"

namespace kit::sdl {

// Which of SDL's renderers draws the window: its own choice, or one forced.
enum class Renderer { Auto, Software, Accelerated };

struct WindowSettings {
    int scale = 0; // integer scale of the 4:3 frame; 0 = the largest that fits the desktop
    bool fullscreen = false;
    Renderer renderer = Renderer::Auto;
};

// Returns 0, or NoDisplay (status set, the reason on stderr) with nothing left open.
int openWindow(const WindowSettings& settings);
void closeWindow();
bool windowOpen();

// Shows the screen as the kit has it now (text page shown, or layer 0 with the palette), with
// the title and icon the program set. Cells or frames that did not change are not drawn
// again, and nothing is presented when the picture is the one already shown.
void presentScreen();

// The desktop lost or resized the window's picture: the next present draws it whole.
void windowDamaged();

void toggleFullscreen();

// Kit mouse coordinates of a point in window coordinates (the mouse's), through the frame as
// it was last shown; exact also where the window's pixels are not its points (HiDPI).
KitPoint kitPointOfWindowPixel(int x, int y);

} // namespace kit::sdl
