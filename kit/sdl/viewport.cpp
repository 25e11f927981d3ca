/*
 * Stateless integer geometry that takes a frame to its place in the window and mouse points back
 * again. The display size feeds the placement, and the placed rectangle then serves both the
 * border bands and the mouse mapping. Rectangle, window size and pointer must therefore share one
 * pixel unit, which the longer mouse overload establishes first.
 */
#include "kit/sdl/viewport.h"

#include <algorithm>

#include "kit/kit.h"

namespace kit::sdl {

Size displaySize(Size frame) {
    return {frame.width, frame.width * 3 / 4};
}

int largestScale(Size display, Size room) {
    int scale = std::min(room.width / display.width, room.height / display.height);
    return std::max(scale, 1);
}

Rect placeFrame(Size display, Size window) {
    // Unlike in largestScale, 0 is kept here, as it selects the letterbox below.
    int scale = std::min(window.width / display.width, window.height / display.height);
    Size shown{display.width * scale, display.height * scale};
    if (scale < 1) {
        // Cross-multiplied so the box keeps the display's aspect without rounding drift.
        if (static_cast<long>(window.width) * display.height <=
            static_cast<long>(window.height) * display.width) {
            shown = {window.width, static_cast<int>(static_cast<long>(window.width) *
                                                    display.height / display.width)};
        } else {
            // Height limits: 720x540 in 1000x400 gives 400 * 720 / 540 = 533 wide.
            shown = {
                static_cast<int>(static_cast<long>(window.height) * display.width / display.height),
                window.height};
        }
    }
    // Halving truncates, so an odd spare pixel goes right or below.
    return {(window.width - shown.width) / 2, (window.height - shown.height) / 2, shown.width,
            shown.height};
}

Bands bandsAround(Rect frame, Size window) {
    Bands bands;
    const int below = frame.y + frame.height;
    const int right = frame.x + frame.width;
    // The side bands span only the frame's height, so corners aren't covered twice.
    const Rect all[4] = {{0, 0, window.width, frame.y},
                         {0, below, window.width, window.height - below},
                         {0, frame.y, frame.x, frame.height},
                         {right, frame.y, window.width - right, frame.height}};
    for (const Rect& band : all)
        if (band.width > 0 && band.height > 0) bands.rect[bands.count++] = band;
    return bands;
}

KitPoint kitMousePoint(Rect frame, int x, int y) {
    if (frame.width <= 0 || frame.height <= 0) return {0, 0};
    auto scaled = [](int offset, int size, int range) {
        // Multiplying first keeps precision: offset 3 of 480 over 200 gives 1.
        long cell = static_cast<long>(offset) * range / size;
        return static_cast<int>(std::clamp<long>(cell, 0, range - 1));
    };
    return {scaled(x - frame.x, frame.width, ScreenWidth),
            scaled(y - frame.y, frame.height, ScreenHeight)};
}

KitPoint kitMousePoint(Rect frame, Size window, Size output, int x, int y) {
    if (window.width <= 0 || window.height <= 0) return kitMousePoint(frame, x, y);
    auto toPixels = [](int point, int points, int pixels) {
        // Doubling keeps the half-point centre in integers: point 9 of 720 over 1440 pixels gives
        // 19.
        return static_cast<int>((2L * point + 1) * pixels / (2L * points));
    };
    return kitMousePoint(frame, toPixels(x, window.width, output.width),
                         toPixels(y, window.height, output.height));
}

} // namespace kit::sdl
