/*
 * Packs a demo's energy into two words and steps its other words within their limits.
 */
#include "level/demo/demo_record.h"

#include <algorithm>

namespace level {

int demoEnergy(const DemoRecord& record) {
    return record[DemoEnergyLow] + 256 * record[DemoEnergyHigh];
}

void setDemoEnergy(DemoRecord& record, int energy) {
    energy = std::clamp(energy, 0, MaxDemoEnergy);
    // The clamp has to come first, because a negative energy would not split into two valid bytes.
    record[DemoEnergyLow] = static_cast<int16_t>(energy & 255);
    record[DemoEnergyHigh] = static_cast<int16_t>(energy / 256);
}

int energyInTank(int energy, int tanks) {
    // Energy 899 with 3 tanks is cut to 399, which leaves 99.
    return std::min(energy, tanks * 100 + 99) % 100;
}

void toggleDemoItem(DemoRecord& record, int item) {
    int16_t& word = record[static_cast<size_t>(DemoFirstItem + item - 1)];
    // Any word other than 0 counts as on, so a 5 would turn to 0.
    word = word == 0 ? 1 : 0;
}

void stepDemoTanks(DemoRecord& record, int step) {
    int16_t& tanks = record[DemoTanks];
    if (step < 0 && tanks > 0) --tanks;
    if (step > 0 && tanks < MaxDemoTanks) ++tanks;
}

void stepColumnValue(DemoRecord& record, int word, int step) {
    int16_t& value = record[static_cast<size_t>(word)];
    if (step < 0 && value > 0) --value;
    if (step > 0 && value < MaxColumnValue) ++value;
}

} // namespace level
