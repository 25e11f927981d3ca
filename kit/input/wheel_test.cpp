#include "kit/input/wheel.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/kit.h"

namespace kit::input {
namespace {

// What the passes read after the wheel turned by each amount in `turns` (all before the
// first read), one read per pass until nothing is left.
std::vector<int> readsAfter(const std::vector<int>& turns) {
    resetWheel();
    for (int notches : turns) addWheelNotches(notches);
    std::vector<int> reads;
    for (int notch = kit::readWheel(); notch != 0; notch = kit::readWheel()) reads.push_back(notch);
    return reads;
}

TEST(Wheel, NotchesWaitAndComeOnePerRead) {
    const struct {
        const char* what;
        std::vector<int> turns;
        std::vector<int> reads;
    } cases[] = {
        {"none", {}, {}},
        {"one up", {1}, {1}},
        {"three down", {-3}, {-1, -1, -1}},
        {"turns the same way add up", {1, 2}, {1, 1, 1}},
        {"a turn the other way drops what waits", {3, -1}, {-1}},
        {"a spin faster than the reads keeps the most",
         {5, 6},
         std::vector<int>(MostPendingWheelNotches, 1)},
        {"the same toward the user", {-20}, std::vector<int>(MostPendingWheelNotches, -1)},
        {"no turn changes nothing", {2, 0}, {1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(readsAfter(c.turns), c.reads) << c.what;
}

// Notches wait while the program reads the wheel now and then (it skips it in a pass that reads
// a key), and lapse when it reads none for WheelLapsePasses passes.
TEST(Wheel, UnreadNotchesLapse) {
    resetWheel();
    addWheelNotches(3);
    for (int pass = 0; pass < WheelLapsePasses - 1; ++pass) wheelPass();
    EXPECT_EQ(kit::readWheel(), 1); // just in time: the rest waits on
    wheelPass();
    for (int pass = 0; pass < WheelLapsePasses - 1; ++pass) wheelPass();
    EXPECT_EQ(kit::readWheel(), 1);
    wheelPass();
    for (int pass = 0; pass < WheelLapsePasses; ++pass) wheelPass();
    EXPECT_EQ(kit::readWheel(), 0); // the last one lapsed

    // Reading while nothing waits counts no pass; a notch turned later waits its own time.
    for (int pass = 0; pass < 2 * WheelLapsePasses; ++pass) {
        EXPECT_EQ(kit::readWheel(), 0);
        wheelPass();
    }
    addWheelNotches(-1);
    for (int pass = 0; pass < WheelLapsePasses - 1; ++pass) wheelPass();
    EXPECT_EQ(kit::readWheel(), -1);
}

TEST(Wheel, ResetLeavesNothingWaiting) {
    addWheelNotches(4);
    resetWheel();
    EXPECT_EQ(kit::readWheel(), 0);
}

} // namespace
} // namespace kit::input
