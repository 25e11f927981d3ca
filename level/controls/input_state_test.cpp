/*
 * Checks the two pure steps behind the input reading, the button state change and the click pulse,
 * with made-up button samples in place of a mouse.
 */
#include "level/controls/input_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace level {
namespace {

TEST(ButtonState, MovesThroughPressedHeldReleasedUp) {
    struct Case {
        int state;
        bool pressed;
        int next;
    };
    // All four states, each with the button up and down.
    const Case cases[] = {
        {ButtonUp, false, ButtonUp},         {ButtonUp, true, ButtonPressed},
        {ButtonPressed, true, ButtonHeld},   {ButtonHeld, true, ButtonHeld},
        {ButtonHeld, false, ButtonReleased}, {ButtonPressed, false, ButtonReleased},
        {ButtonReleased, false, ButtonUp},   {ButtonReleased, true, ButtonPressed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextButtonState(c.state, c.pressed), c.next) << c.state << " " << c.pressed;
}

TEST(ClickPulse, HeldButtonClicksAtOnceThenAfter40PassesThenEveryFourth) {
    InputState input;
    std::vector<int> pulses;
    for (int pass = 1; pass <= 60; ++pass) {
        stepHoldCounter(input, true);
        if (input.clickPulse) pulses.push_back(pass);
        // The counter is put back to 40 on reaching 44, so 43 is the most seen after a step.
        EXPECT_LE(input.holdCounter, FirstRepeat + RepeatEvery - 1) << "stays small";
    }
    EXPECT_EQ(pulses, (std::vector<int>{1, 40, 44, 48, 52, 56, 60}));
    // Letting go clears the count, so the next press does not inherit the repeat.
    stepHoldCounter(input, false);
    EXPECT_EQ(input.holdCounter, 0);
    EXPECT_FALSE(input.clickPulse);
    stepHoldCounter(input, true);
    EXPECT_TRUE(input.clickPulse) << "a new press clicks at once";
}

} // namespace
} // namespace level
