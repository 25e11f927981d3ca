#include "kit/sdl/wheel_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kit::sdl {
namespace {

struct Event {
    float amount;
    bool flipped;
};

// The notches each event hands on, in order.
std::vector<int> notchesOf(const std::vector<Event>& events) {
    WheelMotion motion;
    std::vector<int> notches;
    for (const Event& event : events)
        notches.push_back(wheelNotches(motion, event.amount, event.flipped));
    return notches;
}

TEST(WheelMotion, WholeNotchesGoOnAndFractionsAddUp) {
    const struct {
        const char* what;
        std::vector<Event> events;
        std::vector<int> notches;
    } cases[] = {
        {"a wheel with clicks", {{1, false}, {1, false}, {-1, false}}, {1, 1, -1}},
        {"a fast spin in one event", {{3, false}, {-2, false}}, {3, -2}},
        {"tenths make a notch at the tenth",
         {{0.1f, false},
          {0.1f, false},
          {0.1f, false},
          {0.1f, false},
          {0.1f, false},
          {0.1f, false},
          {0.1f, false},
          {0.1f, false},
          {0.1f, false},
          {0.1f, false}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"the rest waits for the next event", {{1.5f, false}, {0.5f, false}}, {1, 1}},
        {"toward the user as well", {{-0.6f, false}, {-0.6f, false}}, {0, -1}},
        // The part of a notch up is dropped: the first whole notch down needs a whole notch.
        {"reversing starts from nothing",
         {{0.9f, false}, {-0.5f, false}, {-0.5f, false}},
         {0, 0, -1}},
        {"natural scrolling is turned back", {{-1, true}, {2, true}}, {1, -2}},
        {"a flipped fraction adds up the same way", {{-0.5f, true}, {-0.5f, true}}, {0, 1}},
        {"nothing turned", {{0, false}, {0, true}}, {0, 0}},
        {"a value no wheel gives is ignored", {{NAN, false}, {INFINITY, false}}, {0, 0}},
        {"a huge value is held", {{1e30f, false}}, {1000}},
    };
    for (const auto& c : cases) EXPECT_EQ(notchesOf(c.events), c.notches) << c.what;
}

// A touchpad swipe: many small events. It moves as far as its amounts add up to, not once per
// event.
TEST(WheelMotion, ATouchpadSwipeGivesItsSumNotOneNotchAnEvent) {
    WheelMotion motion;
    int total = 0;
    for (int event = 0; event < 30; ++event) total += wheelNotches(motion, 0.07f, false);
    EXPECT_EQ(total, 2); // 30 x 0.07 = 2.1
    resetWheelMotion(motion);
    EXPECT_EQ(wheelNotches(motion, 0.9f, false), 0); // the 0.1 left over is gone
}

} // namespace
} // namespace kit::sdl
