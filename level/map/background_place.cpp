/*
 * Works out a shift from the scroll settings and the view, then copies the background to the frame
 * before scrolling it, since the scroll moves what the frame holds.
 */
#include "level/map/background_place.h"

#include "kit/kit.h"
#include "level/data/level_data.h"

namespace level {

namespace {

constexpr int DepthRowsPerPixel = 32; // the view moves 32 rows for each row of the background

} // namespace

LayerShift backgroundShift(const LevelSettings& s, int viewX, int viewY) {
    switch (s.backgroundScroll.mode) {
    case AutoScroll:
        return {s.backgroundScroll.position / 16, 0};
    case DepthScroll:
        if (s.backgroundScroll.speed == 0) return {};
        // The picture moves against the view: (100, 64) at speed 4 gives (-25, -2).
        return {-(viewX / s.backgroundScroll.speed), -(viewY / DepthRowsPerPixel)};
    default:
        return {};
    }
}

void placeBackground(int frame, const LevelSettings& settings, int viewX, int viewY) {
    kit::copyLayer(BackgroundLayer, frame);
    const LayerShift shift = backgroundShift(settings, viewX, viewY);
    kit::scrollLayer(frame, shift.dx, shift.dy);
}

} // namespace level
