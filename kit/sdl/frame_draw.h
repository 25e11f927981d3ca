// Draws parts of a rendered frame straight into a window's 32-bit pixels: rows through the
// 4:3 stretch, every pixel repeated to a whole-multiple scale, so a present copies each
// changed pixel once on its way to the screen.
#pragma once

#include <cstdint>

#include "kit/sdl/viewport.h"

namespace kit::sdl {

// Where the components of a 0x00RRGGBB pixel go in a window pixel of 32 bits, and the bits
// set in every one (an alpha channel: opaque).
struct PixelLayout {
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
    uint32_t opaque = 0;
};

// A rendered frame: `frame` pixels of 0x00RRGGBB, shown `display` high at scale 1.
struct FramePixels {
    const uint32_t* pixels;
    Size frame;
    int displayHeight;
};

// Window pixels, and where and how large the frame's top left lands in them.
struct FrameTarget {
    uint8_t* pixels;
    int pitch; // bytes a row
    int x;
    int y;
    int scale;
};

// Draws the frame's rectangle `source` into the target; returns the target's rectangle
// written (empty when the rectangle is shown on no row).
Rect drawFrameRect(const FramePixels& from, Rect source, const FrameTarget& to,
                   const PixelLayout& layout);

} // namespace kit::sdl
