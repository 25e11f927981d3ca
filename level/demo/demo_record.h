// One demo record of DemoVariables: 18 words of one byte each (the save data holds bytes),
// and the edits mode 8 makes to it, each keeping its word in range.
#pragma once

#include "level/data/level_data.h"

namespace level {

using DemoRecord = std::array<int16_t, DemoValues>;

constexpr int DemoEnergyLow = 0; // energy = word 0 + 256 x word 1
constexpr int DemoEnergyHigh = 1;
constexpr int DemoTanks = 6;
constexpr int DemoFirstItem = 7;         // items 1..3 in words 7..9
constexpr int DemoColourToggle = 10;     // item 4; also switches the heroine's colours
constexpr int DemoFirstColumnValue = 11; // column j: words 11 + 2j and 12 + 2j
constexpr int DemoSelectedColumn = 17;

constexpr int MaxDemoEnergy = 899;
constexpr int MaxDemoTanks = 8;
constexpr int MaxColumnValue = 4;
constexpr int DemoColumns = 3;

int demoEnergy(const DemoRecord& record);
// Clamped to 0..MaxDemoEnergy, stored as word 0 = energy AND 255 and word 1 = energy div 256.
void setDemoEnergy(DemoRecord& record, int energy);
// The energy within the current tank: min(energy, tanks x 100 + 99) mod 100.
int energyInTank(int energy, int tanks);

// Item n (1..4) on or off.
void toggleDemoItem(DemoRecord& record, int item);
// Tanks and column values move by one and stop at their ends.
void stepDemoTanks(DemoRecord& record, int step);
void stepColumnValue(DemoRecord& record, int word, int step);

// The demo after `demo` in the direction of `step`, wrapping 0..3.
constexpr int nextDemo(int demo, int step) {
    return (demo + step) & (Demos - 1);
}

} // namespace level
