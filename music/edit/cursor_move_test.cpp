#include "music/edit/cursor_move.h"

#include <gtest/gtest.h>

#include "music/state/track_view_state.h"

namespace music {
namespace {

struct MoveCase {
    int count;
    TrackViewRecord before;
    int delta;
    bool extend;
    TrackViewRecord after;
};

const MoveCase MoveCases[] = {
    // An empty track keeps all three at 0.
    {0, {3, 5, 7}, 1, false, {0, 0, 0}},
    // Down moves one row; without extending, the anchor follows.
    {40, {0, 3, 3}, 1, false, {0, 4, 4}},
    // Extending keeps the anchor.
    {40, {0, 3, 3}, 1, true, {0, 4, 3}},
    // Past the last row the view scrolls so that the cursor is on row 16.
    {40, {0, 15, 15}, 1, false, {1, 16, 16}},
    // Home and End clamp and bring the cursor into view.
    {40, {10, 20, 20}, ToFirstEvent, false, {0, 0, 0}},
    {40, {0, 0, 0}, ToLastEvent, false, {24, 39, 39}},
    // A top too close to the end is put back to count - 16 before the move.
    {20, {10, 12, 12}, 0, false, {4, 12, 12}},
    // Up above the top scrolls up.
    {40, {10, 10, 10}, -PageStep, true, {0, 0, 10}},
};

TEST(MoveCursor, KeepsTheCursorInTheTrackAndOnTheList) {
    for (const MoveCase& c : MoveCases) {
        TrackViewRecord view = c.before;
        moveCursor(view, c.count, c.delta, c.extend);
        EXPECT_EQ(view.viewTop, c.after.viewTop) << c.count << " " << c.delta;
        EXPECT_EQ(view.cursor, c.after.cursor) << c.count << " " << c.delta;
        EXPECT_EQ(view.anchor, c.after.anchor) << c.count << " " << c.delta;
    }
}

} // namespace
} // namespace music
