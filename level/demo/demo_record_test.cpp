/*
 * Checks the edits on a demo record at the ends of their ranges: the energy split into two bytes,
 * the energy left in a tank, the tank and column limits, the item toggles and the wrap from demo
 * to demo.
 */
#include "level/demo/demo_record.h"

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(DemoRecord, EnergyIsStoredAsTwoBytesAndClamped) {
    struct Case {
        int energy, low, high, readBack;
    };
    // 300 splits into 1 x 256 + 44; 900 and -5 are clamped before the split, so they read back as
    // 899 and 0.
    const Case cases[] = {
        {250, 250, 0, 250}, {300, 44, 1, 300}, {899, 131, 3, 899},
        {900, 131, 3, 899}, {-5, 0, 0, 0},     {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DemoRecord record{};
        setDemoEnergy(record, c.energy);
        EXPECT_EQ(record[DemoEnergyLow], c.low) << c.energy;
        EXPECT_EQ(record[DemoEnergyHigh], c.high) << c.energy;
        EXPECT_EQ(demoEnergy(record), c.readBack) << c.energy;
    }
}

TEST(DemoRecord, EnergyInTheCurrentTank) {
    EXPECT_EQ(energyInTank(250, 3), 50);
    EXPECT_EQ(energyInTank(899, 3), 99); // capped at 399
    EXPECT_EQ(energyInTank(899, 8), 99);
    EXPECT_EQ(energyInTank(120, 0), 99); // capped at 99
    EXPECT_EQ(energyInTank(40, 0), 40);
    EXPECT_EQ(energyInTank(300, 4), 0);
}

TEST(DemoRecord, ValuesStopAtTheirEnds) {
    DemoRecord record{};
    stepDemoTanks(record, -1);
    EXPECT_EQ(record[DemoTanks], 0);
    record[DemoTanks] = MaxDemoTanks;
    stepDemoTanks(record, 1);
    EXPECT_EQ(record[DemoTanks], 8);
    stepDemoTanks(record, -1);
    EXPECT_EQ(record[DemoTanks], 7);

    const int word = DemoFirstColumnValue + 3;
    stepColumnValue(record, word, -1);
    EXPECT_EQ(record[word], 0);
    // Six steps from 0 would reach 6, so the last two meet the limit of 4.
    for (int i = 0; i < 6; ++i) stepColumnValue(record, word, 1);
    EXPECT_EQ(record[word], 4);
    EXPECT_EQ(record[word - 1], 0) << "only its own word moves";

    // Item 4 is word 7 + 4 - 1 = 10, the colour toggle.
    toggleDemoItem(record, 4);
    EXPECT_EQ(record[DemoColourToggle], 1);
    toggleDemoItem(record, 4);
    EXPECT_EQ(record[DemoColourToggle], 0);
    toggleDemoItem(record, 1);
    EXPECT_EQ(record[DemoFirstItem], 1);
}

TEST(DemoRecord, DemosWrap) {
    EXPECT_EQ(nextDemo(3, 1), 0);
    // -1 AND 3 gives 3, so going back from demo 0 needs no special case.
    EXPECT_EQ(nextDemo(0, -1), 3);
    EXPECT_EQ(nextDemo(1, 1), 2);
}

} // namespace
} // namespace level
