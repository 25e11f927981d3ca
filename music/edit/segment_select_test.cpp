/*
 * Checks which run of events a range of times selects, on a track with four events and on an empty
 * one.
 */
#include "music/edit/segment_select.h"

#include <gtest/gtest.h>

#include <memory>

#include "music/edit/edit_test_support.h"

namespace music {
namespace {

TEST(EventsInTimeRange, FindsTheFirstAndLastEventInsideTheRange) {
    auto store = std::make_unique<TrackStore>();
    // The times are added in ascending order, so an event's place in this list is the index the
    // cases expect.
    testing::addEvents(*store, 2,
                       {{100, PlayNote, 0, 0, 0, 0},
                        {300, PlayNote, 0, 0, 0, 0},
                        {400, StopChannel, 0, 0, 0, 0},
                        {600, PlayNote, 0, 0, 0, 0}});
    struct Case {
        uint32_t from, to;
        int first, last;
    } cases[] = {
        {256, 511, 1, 2},                                           // 00001:000 to 00001:255
        {0, 100, 0, 0},                                             // both ends count
        {600, 600, 3, 3},   {0, MaxTime, 0, 3}, {101, 299, -1, -1}, // between events
        {700, 900, -1, -1},                                         // after the last
        {500, 200, -1, -1}, // an upside-down range holds nothing
    };
    // The range 256..511 takes in the times 300 and 400, hence the run 1..2, while 101..299 falls
    // between 100 and 300 and gives -1 twice.
    for (const Case& c : cases) {
        const EventRun run = eventsInTimeRange(*store, 2, c.from, c.to);
        EXPECT_EQ(run.first, c.first) << c.from << ".." << c.to;
        EXPECT_EQ(run.last, c.last) << c.from << ".." << c.to;
    }
    EXPECT_EQ(eventsInTimeRange(*store, 3, 0, MaxTime).first, -1); // empty track
}

} // namespace
} // namespace music
