/*
 * Draws pen and dither strokes, shapes and spray on one kit layer. A stroke is a row of boxes at
 * the points strokePoint gives between this pass's position and the previous one. Plain boxes,
 * lines and ellipses are left to the kit, while dither boxes are written pixel by pixel into the
 * mapped layer. Nothing is kept between calls except the state of the caller's random generator.
 */
#include "level/picture/picture_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kit/kit.h"
#include "level/picture/picture_settings.h"

namespace level {

namespace {

// Multiplies before dividing, so j = 31 gives exactly `to`. From 10 to 20, j = 16 gives 15.16 and
// so 15. nearbyint follows the current rounding mode, which by default takes halves to even.
int towards(int from, int to, int j) {
    return static_cast<int>(
        std::nearbyint(from + static_cast<double>(to - from) * j / StrokeSteps));
}

} // namespace

PicturePoint strokePoint(PicturePoint from, PicturePoint to, int j) {
    return {towards(from.x, to.x, j), towards(from.y, to.y, j)};
}

void penStroke(int layer, PicturePoint at, PicturePoint previous, int size, int colour) {
    // Both ends are included. A pen at rest puts 32 boxes on one spot; one moved 62 pixels along a
    // row puts them 2 pixels apart.
    for (int j = 0; j <= StrokeSteps; ++j) {
        const PicturePoint p = strokePoint(at, previous, j);
        kit::filledBox(layer, p.x, p.y, p.x + size - 1, p.y + size - 1, colour);
    }
}

int ditherColour(int pattern, int x, int y, int current, int marked) {
    const bool xOdd = (x & 1) != 0, yOdd = (y & 1) != 0;
    // Stays true for pattern 3, which marks every pixel; patterns 0, 1 and 2 mark one, two and
    // three pixels of each 2 x 2 group.
    bool mark = true;
    if (pattern == 0) mark = yOdd && !xOdd;
    if (pattern == 1) mark = xOdd != yOdd;
    if (pattern == 2) mark = xOdd || yOdd;
    return mark ? marked : current;
}

void ditherBox(int layer, int x, int y, int size, int pattern, int current, int marked) {
    uint8_t* pixels = kit::mapLayer(layer);
    if (!pixels) return;
    // Only the loop limits are clipped: a box of size 8 at x -3 covers columns 0..4. Pixels the
    // pattern does not mark are overwritten with `current`, not kept.
    for (int py = std::max(y, 0); py <= std::min(y + size - 1, kit::ScreenHeight - 1); ++py)
        for (int px = std::max(x, 0); px <= std::min(x + size - 1, kit::ScreenWidth - 1); ++px)
            pixels[px + kit::ScreenWidth * py] =
                static_cast<uint8_t>(ditherColour(pattern, px, py, current, marked));
}

void ditherStroke(int layer, PicturePoint at, PicturePoint previous, int size, int pattern,
                  int current, int marked) {
    // The pattern depends on picture coordinates, not on the box, so overlapping boxes of a stroke
    // agree on every pixel they share.
    for (int j = 0; j <= StrokeSteps; ++j) {
        const PicturePoint p = strokePoint(at, previous, j);
        ditherBox(layer, p.x, p.y, size, pattern, current, marked);
    }
}

void drawShape(int layer, int tool, PicturePoint anchor, PicturePoint point, int colour) {
    const int rx = std::abs(point.x - anchor.x), ry = std::abs(point.y - anchor.y);
    switch (tool) {
    case LineTool:
        kit::line(layer, anchor.x, anchor.y, point.x, point.y, colour);
        break;
    case BoxTool:
        kit::box(layer, anchor.x, anchor.y, point.x, point.y, colour);
        break;
    case FilledBoxTool:
        // Drawn as lines, which clip to the layer, and from the smaller y to the larger, so the
        // point may lie above the anchor.
        for (int y = std::min(anchor.y, point.y); y <= std::max(anchor.y, point.y); ++y)
            kit::line(layer, anchor.x, y, point.x, y, colour);
        break;
    case CircleTool:
        kit::ellipse(layer, anchor.x, anchor.y, rx, ry, colour);
        break;
    case FilledCircleTool:
        // With both radii 0 neither loop runs, and this pixel is the whole circle.
        kit::setByte(layer, anchor.x, anchor.y, colour);
        // Fills with nested outlines, first widening at full height, then growing taller at full
        // width. Radii 3 and 2 take five ellipses, the full outline being drawn twice.
        for (int r = 1; r <= rx; ++r) kit::ellipse(layer, anchor.x, anchor.y, r, ry, colour);
        for (int r = 1; r <= ry; ++r) kit::ellipse(layer, anchor.x, anchor.y, rx, r, colour);
        break;
    default:
        break;
    }
}

void spray(int layer, PicturePoint at, int size, int colour, std::minstd_rand& random,
           const std::array<int32_t, AngleEntries>& cosTable,
           const std::array<int32_t, AngleEntries>& sinTable) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 5; ++n) {
        // Truncation gives 0 to 5 x size - 1, so size 2 reaches at most 9 pixels from the point.
        const int r = static_cast<int>(unit(random) * 5 * size);
        // The remainder keeps the index inside the table even if rounding makes the random number
        // come out as 1.0.
        const auto a =
            static_cast<size_t>(static_cast<int>(unit(random) * AngleEntries) % AngleEntries);
        // Table values are in 1024ths. Multiplying first keeps the fraction: 512 * 9 / 1024 is 4,
        // while 512 / 1024 alone would be 0.
        kit::setByte(layer, at.x + cosTable[a] * r / 1024, at.y + sinTable[a] * r / 1024, colour);
    }
}

} // namespace level
