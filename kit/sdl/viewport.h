// Where the shown frame lands in the window: 4:3 display size, integer scale or letterbox,
// and the way back from window pixels to kit mouse coordinates.
#pragma once

namespace kit::sdl {

struct Size {
    int width;
    int height;
};

struct Rect {
    int x;
    int y;
    int width;
    int height;
};

// Source frames: the VGA text screen (9x16 cells) and the 320x200 graphics screen.
constexpr Size TextFrame{720, 400};
constexpr Size GraphicsFrame{320, 200};

// The frame as a 4:3 monitor showed it at scale 1 (rows stretched, columns kept).
Size displaySize(Size frame);

// The largest integer scale (at least 1) at which the display size fits into `room`.
int largestScale(Size display, Size room);

// Where a frame of display size `display` goes in a window of `window` pixels: the largest
// integer multiple that fits, centred; when even scale 1 does not fit, the largest 4:3 box
// that fits, centred (letterbox).
Rect placeFrame(Size display, Size window);

// The window around a placed frame, as at most four bands (above, below, left, right), so a
// frame can be shown without clearing the whole window first. Returns how many bands are not
// empty; they fill `bands` from the start.
struct Bands {
    Rect rect[4];
    int count = 0;
};
Bands bandsAround(Rect frame, Size window);

// Kit mouse coordinates (0..319 x 0..199 in both video modes) of window pixel (x, y), with
// the frame shown at `frame`; points on the borders clamp to the nearest edge.
struct KitPoint {
    int x;
    int y;
};
KitPoint kitMousePoint(Rect frame, int x, int y);

// The same for a window whose drawable has `output` pixels for its `window` points (HiDPI):
// `frame` is in drawable pixels, (x, y) in points; each point is taken at its centre.
KitPoint kitMousePoint(Rect frame, Size window, Size output, int x, int y);

} // namespace kit::sdl
