/*
 * Moves the background and the front second layer one step per call, each within a repeating
 * period. A speed of 0 puts the position back to 0. The settings are changed in place, and the
 * layer's depth and repeat counts are corrected before its step.
 */
#include "level/map/level_drift.h"

#include <cstdlib>

namespace level {

namespace {

// One axis of a drift: back by |speed| (wrapping below 0) or forward by speed modulo period.
int16_t driftStep(int position, int speed, bool backwards, int period) {
    if (backwards) {
        position -= std::abs(speed);
        // One added period is enough while |speed| does not exceed it: 5 - 10 = -5 becomes 4603
        // with period 4608.
        if (position < 0) position += period;
        return static_cast<int16_t>(position);
    }
    return static_cast<int16_t>((position + speed) % period);
}

} // namespace

void stepBackgroundDrift(LevelSettings& s) {
    if (s.backgroundScroll.speed == 0) s.backgroundScroll.position = 0;
    s.backgroundScroll.position = driftStep(s.backgroundScroll.position, s.backgroundScroll.speed,
                                            s.backgroundScroll.left == 1, BgScrollPeriod);
}

void stepSecondLayerDrift(LevelSettings& s) {
    if (s.secondLayer.mode != FrontSecondLayer) return;
    s.secondLayer.depth = static_cast<int16_t>(s.secondLayer.depth & 255);
    // A repeat count of 0 would give a period of 0, and the forward step would divide by it.
    if (s.secondLayer.wrapSectorsX == 0) s.secondLayer.wrapSectorsX = 1;
    if (s.secondLayer.wrapSectorsY == 0) s.secondLayer.wrapSectorsY = 1;
    if (s.secondLayer.driftSpeedX == 0) s.secondLayer.driftX = 0;
    if (s.secondLayer.driftSpeedY == 0) s.secondLayer.driftY = 0;
    s.secondLayer.driftX =
        driftStep(s.secondLayer.driftX, s.secondLayer.driftSpeedX, s.secondLayer.driftLeft == 1,
                  s.secondLayer.wrapSectorsX * SectorWidthSixteenths);
    s.secondLayer.driftY =
        driftStep(s.secondLayer.driftY, s.secondLayer.driftSpeedY, s.secondLayer.driftUp == 1,
                  s.secondLayer.wrapSectorsY * SectorHeightSixteenths);
}

} // namespace level
