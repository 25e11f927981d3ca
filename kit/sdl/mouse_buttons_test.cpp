#include "kit/sdl/mouse_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit::sdl {
namespace {

// Each step is the events of one pass ('D' press, 'U' release of the left button); the result
// is what the passes saw, one character per pass: '1' down, '0' up.
std::string seen(const std::vector<std::string>& passes) {
    MouseButtons state;
    std::string shown;
    for (const std::string& events : passes) {
        for (char event : events) mouseButtonChange(state, MouseButton::Left, event == 'D');
        mouseButtonsPass(state);
        shown += buttonShown(state, MouseButton::Left) ? '1' : '0';
    }
    return shown;
}

TEST(MouseButtons, EveryPressAndReleaseIsSeenByAPass) {
    const struct {
        std::vector<std::string> passes;
        const char* seen;
    } cases[] = {
        {{"D", "", "U", ""}, "1100"},   // a slow click: as it happened
        {{"DU", "", ""}, "100"},        // a click shorter than a pass
        {{"DUD", "", "U", ""}, "1010"}, // a fast double click: no press lost
        {{"", "DU", "DU", ""}, "0101"}, // two quick clicks in a row
        {{"DD", "UU", ""}, "100"},      // repeated events change nothing
        {{"DUDUDU", "", "", "", "", "", ""}, "1010100"},
    };
    for (const auto& c : cases) EXPECT_EQ(seen(c.passes), c.seen) << c.passes[0];
}

TEST(MouseButtons, ButtonsQueueApartAndFocusLossReleasesBoth) {
    MouseButtons state;
    mouseButtonChange(state, MouseButton::Left, true);
    mouseButtonChange(state, MouseButton::Left, false);
    mouseButtonChange(state, MouseButton::Right, true);
    mouseButtonsPass(state);
    EXPECT_TRUE(buttonShown(state, MouseButton::Left));
    EXPECT_TRUE(buttonShown(state, MouseButton::Right));
    mouseButtonsPass(state);
    EXPECT_FALSE(buttonShown(state, MouseButton::Left));
    EXPECT_TRUE(buttonShown(state, MouseButton::Right));
    mouseButtonChange(state, MouseButton::Left, true);
    mouseButtonChange(state, MouseButton::Left, false);
    releaseMouseButtons(state);
    mouseButtonsPass(state);
    EXPECT_FALSE(buttonShown(state, MouseButton::Left));
    EXPECT_FALSE(buttonShown(state, MouseButton::Right));
}

} // namespace
} // namespace kit::sdl
