// The drifts of the level-effects step, run once every pass in every mode: the background's
// automatic scroll and, while the second tile layer is in front, its drift.
#pragma once

#include "level/data/level_settings.h"

namespace level {

constexpr int BgScrollPeriod = 5120;         // one screen width of 320 pixels in 1/16 pixel
constexpr int SectorWidthSixteenths = 4608;  // 288 pixels
constexpr int SectorHeightSixteenths = 2560; // 160 pixels

void stepBackgroundDrift(LevelSettings& settings);
void stepSecondLayerDrift(LevelSettings& settings);

} // namespace level
