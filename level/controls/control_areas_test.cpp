/*
 * Follows one press through the hit test: hovering, pressing, dragging onto another control,
 * releasing there and releasing back on the first. The steps share the ids and the input, so their
 * order matters.
 */
#include "level/controls/control_areas.h"

#include <gtest/gtest.h>

namespace level {
namespace {

// The two areas overlap in 15..19 on both axes.
constexpr ControlArea Areas[] = {{3, 10, 10, 19, 19}, {4, 15, 15, 30, 30}};

TEST(ControlAreas, FirstAreaUnderThePointerIsHotAndAPressMakesItActive) {
    InputState input;
    ControlIds ids;
    int hot = 0;
    input.pointerX = 16;
    input.pointerY = 16; // inside both: the first listed wins
    input.left = ButtonHeld;
    EXPECT_EQ(hitTest(Areas, input, ids, hot), 3);
    EXPECT_EQ(hot, 3);
    EXPECT_EQ(ids.active, 0) << "held, not pressed: nothing becomes active";
    input.left = ButtonPressed;
    hitTest(Areas, input, ids, hot);
    EXPECT_EQ(ids.active, 3);
    EXPECT_TRUE(shownPressed(ids, hot, 3));

    // Moved off the control while held: still active, no longer hot, drawn normal.
    hot = 0;
    input.pointerX = 25;
    input.pointerY = 25;
    input.left = ButtonHeld;
    EXPECT_EQ(hitTest(Areas, input, ids, hot), 4);
    EXPECT_FALSE(shownPressed(ids, hot, 3));
    input.left = ButtonReleased;
    // Control 4 is hot but 3 is still active, so neither acts.
    EXPECT_FALSE(releasedOn(input, ids, hot, 4)) << "released over another control";

    hot = 0;
    input.pointerX = 19;
    input.pointerY = 10; // the corner is inside
    EXPECT_EQ(hitTest(Areas, input, ids, hot), 3);
    // The left state is still ButtonReleased and the active id still 3 from the steps above.
    EXPECT_TRUE(releasedOn(input, ids, hot, 3));

    hot = 7;
    // One pixel past the second area's inclusive right edge.
    input.pointerX = 31;
    EXPECT_EQ(hitTest(Areas, input, ids, hot), 0);
    EXPECT_EQ(hot, 7) << "no hit leaves the hot id alone";
}

} // namespace
} // namespace level
