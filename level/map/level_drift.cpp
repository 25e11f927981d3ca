/*
 * Moves two kinds of scroll position by one step a call, both through driftStep, after putting the
 * settings they depend on in order.
 */
#include "level/map/level_drift.h"

#include <cstdlib>

namespace level {

namespace {

// One axis of a drift: back by |speed| (wrapping below 0) or forward by speed modulo period.
int16_t driftStep(int position, int speed, bool backwards, int period) {
    // Position 5 with speed 10 and period 4608 goes to -5 and then to 4603. One period is added at
    // most, so |speed| must not exceed the period.
    if (backwards) {
        position -= std::abs(speed);
        if (position < 0) position += period;
        return static_cast<int16_t>(position);
    }
    return static_cast<int16_t>((position + speed) % period);
}

} // namespace

void stepBackgroundDrift(LevelSettings& s) {
    if (s[BgScrollSpeed] == 0) s[BgScrollPos] = 0;
    s[BgScrollPos] =
        driftStep(s[BgScrollPos], s[BgScrollSpeed], s[BgScrollLeft] == 1, BgScrollPeriod);
}

void stepSecondLayerDrift(LevelSettings& s) {
    if (s[SecondLayerMode] != ForegroundLayerMode) return;
    s[SecondLayerDepth] = static_cast<int16_t>(s[SecondLayerDepth] & 255);
    // A sector count of 0 would make the period 0 and the modulo in driftStep a division by zero,
    // so this has to come before the steps.
    if (s[WrapSectorsX] == 0) s[WrapSectorsX] = 1;
    if (s[WrapSectorsY] == 0) s[WrapSectorsY] = 1;
    if (s[DriftSpeedX] == 0) s[DriftPosX] = 0;
    if (s[DriftSpeedY] == 0) s[DriftPosY] = 0;
    s[DriftPosX] = driftStep(s[DriftPosX], s[DriftSpeedX], s[DriftLeft] == 1,
                             s[WrapSectorsX] * SectorWidthSixteenths);
    s[DriftPosY] = driftStep(s[DriftPosY], s[DriftSpeedY], s[DriftUp] == 1,
                             s[WrapSectorsY] * SectorHeightSixteenths);
}

} // namespace level
