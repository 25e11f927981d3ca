/*
 * Feeds simulated keys, buttons and mouse positions to the kit's input layer and reads back what
 * pollInput makes of them. One pollInput call stands for one pass, so the expected values depend
 * on the exact number of calls. The fixture starts and closes the kit around each test and
 * supplies a new InputState.
 */
#include "music/shell/input_poll.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/core/backend.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/kit.h"
#include "music/state/input.h"

namespace music {
namespace {

class InputPollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::backend::addSubsystem(kit::input::inputSubsystem());
        ASSERT_EQ(kit::init(1, 1, 0), 0);
    }
    // GoogleTest calls this after a failed test too, so the next one does not find the kit still
    // open.
    void TearDown() override { kit::close(); }

    InputState input;
};

TEST_F(InputPollTest, RepeatPulseFiresAtPressThenAfter39PassesEveryFourth) {
    // The button stays down for all 60 polls; pass 0 is the press itself.
    kit::input::setMouseButtons(true, false);
    std::vector<int> pulses;
    for (int pass = 0; pass < 60; ++pass) {
        pollInput(input);
        if (input.repeatPulse) pulses.push_back(pass);
    }
    EXPECT_EQ(pulses, (std::vector<int>{0, 39, 43, 47, 51, 55, 59}));
    kit::input::setMouseButtons(false, false);
    pollInput(input);
    // The release poll already sets the button to -1, which resets the counter, so the next press
    // pulses at once.
    EXPECT_FALSE(input.repeatPulse);
    EXPECT_EQ(input.repeatCounter, 0);
}

TEST_F(InputPollTest, ButtonStatesStepAndDoubleClickNeedsSecondPressWithin24Passes) {
    // A click takes two polls. The double-click mark is saved after the first, because the second
    // clears it.
    const auto click = [&] {
        kit::input::setMouseButtons(true, false);
        pollInput(input);
        const bool doubleClick = input.doubleClick;
        EXPECT_EQ(input.mouseButton, 1);
        kit::input::setMouseButtons(false, false);
        pollInput(input);
        EXPECT_EQ(input.mouseButton, -1);
        EXPECT_FALSE(input.doubleClick);
        return doubleClick;
    };
    EXPECT_FALSE(click());
    // With the release and ten idle polls between them, the second press comes 12 polls after the
    // first and finds 12 left on the countdown.
    for (int pass = 0; pass < 10; ++pass) pollInput(input);
    EXPECT_TRUE(click());
    // Now the presses are 26 polls apart, and the countdown has run out.
    for (int pass = 0; pass < 24; ++pass) pollInput(input);
    EXPECT_FALSE(click());
}

TEST_F(InputPollTest, SpaceFollowsTheControllerByte) {
    const kit::input::Key* space = kit::input::findKey("Space");
    ASSERT_NE(space, nullptr);
    kit::input::keyDown(space->scanCode, false, 0);
    pollInput(input);
    EXPECT_EQ(input.space, 1);
    EXPECT_EQ(input.key, " ");
    // No new key event is needed: 57 is still the last scan code, so the press becomes a hold.
    pollInput(input);
    EXPECT_EQ(input.space, 2);
    kit::input::keyUp(space->scanCode, false, 0);
    pollInput(input);
    EXPECT_EQ(input.space, -1);
    // The release code is still the last one, but it only acts on a state above 0, so Space
    // settles at 0.
    pollInput(input);
    EXPECT_EQ(input.space, 0);
}

TEST_F(InputPollTest, ModifiersFromTheFlagBytesAndShiftFromAHeldButton) {
    const kit::input::Key* rightCtrl = kit::input::findKey("RCtrl");
    ASSERT_NE(rightCtrl, nullptr);
    // Ctrl is stepped from the flag bytes and not from the scan code, so the modifier argument
    // matters here: RightCtrl for the press, 0 for the release.
    kit::input::keyDown(rightCtrl->scanCode, rightCtrl->prefixed, kit::input::RightCtrl);
    pollInput(input);
    EXPECT_EQ(input.ctrl, 1);
    pollInput(input);
    EXPECT_EQ(input.ctrl, 2);
    kit::input::keyUp(rightCtrl->scanCode, rightCtrl->prefixed, 0);
    pollInput(input);
    EXPECT_EQ(input.ctrl, -1);

    kit::input::setMouseButtons(true, false);
    pollInput(input); // button 1: shift not yet
    EXPECT_EQ(input.shift, 0);
    pollInput(input); // button 2 now, shift reads the previous poll's 1
    EXPECT_EQ(input.shift, 0);
    pollInput(input); // the previous poll left 2
    EXPECT_EQ(input.shift, 1);
}

TEST_F(InputPollTest, MouseCellFromKitCoordinates) {
    // The far corner: 319 / 4 + 1 = 80 and 199 / 8 + 1 = 25 in whole numbers, the last cell of the
    // text screen.
    kit::input::setMousePosition(319, 199);
    pollInput(input);
    EXPECT_EQ(input.mouseColumn, 80);
    EXPECT_EQ(input.mouseRow, 25);
    kit::input::setMousePosition(0, 0);
    pollInput(input);
    EXPECT_EQ(input.mouseColumn, 1);
    EXPECT_EQ(input.mouseRow, 1);
}

} // namespace
} // namespace music
