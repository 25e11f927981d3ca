/*
 * Checks the ramp arithmetic on its own first, then the packing of points into events, then the
 * writes into a real track store. The store tests cover what each write leaves behind: the number
 * and order of events, the undo snapshot and the modified flag. Several fill a track to its limit
 * to see what is dropped or refused.
 */
#include "music/insert/event_writes.h"

#include <gtest/gtest.h>

#include <memory>

#include "music/edit/clipboard_undo.h"
#include "music/edit/edit_test_support.h"

namespace music {
namespace {

using testing::addEvents;
using testing::addNotes;

// This and times split the points so that each half compares with a plain list.
std::vector<int> values(const std::vector<RampPoint>& points) {
    std::vector<int> out;
    for (const RampPoint& point : points) out.push_back(point.value);
    return out;
}
std::vector<uint32_t> times(const std::vector<RampPoint>& points) {
    std::vector<uint32_t> out;
    for (const RampPoint& point : points) out.push_back(point.time);
    return out;
}

TEST(RampPoints, OnePointPerTickWhenTicksAreFewerThanSteps) {
    // 63 steps over 7 ticks make 9 per tick, and both ends are included, hence eight points.
    const auto points = rampPoints(0, 0, 7, 63);
    EXPECT_EQ(times(points), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(values(points), (std::vector<int>{0, 9, 18, 27, 36, 45, 54, 63}));

    // The accumulated pitch step is no whole number; the last point still lands on B.
    const auto pitch = rampPoints(0, 5513, 7, 31183);
    ASSERT_EQ(pitch.size(), 8u);
    // Seven additions of about 3667.14 carry a small error, which the rounding removes.
    EXPECT_EQ(pitch.back().value, 31183);
    EXPECT_EQ(pitch[1].value, 9180); // 5513 + 3667.14

    // Backwards in time with more steps than ticks: nothing.
    EXPECT_TRUE(rampPoints(7, 5513, 0, 31183).empty());
}

TEST(RampPoints, OnePointPerValueStepSpreadOverTheTime) {
    // 630 ticks over 63 steps put the points exactly 10 apart, and the falling value tests the
    // negative direction.
    const auto down = rampPoints(0, 63, 630, 0);
    ASSERT_EQ(down.size(), 64u);
    for (size_t k = 0; k < down.size(); ++k) {
        EXPECT_EQ(down[k].value, 63 - int(k));
        EXPECT_EQ(down[k].time, 10 * k);
    }
    // Three steps over four ticks: 4/3 apart, rounded (1.33 -> 1, 2.67 -> 3).
    EXPECT_EQ(times(rampPoints(100, 0, 104, 3)), (std::vector<uint32_t>{100, 101, 103, 104}));
    // Halves go to even: two steps over five ticks give 0, 2.5 -> 2, 5.
    EXPECT_EQ(times(rampPoints(0, 10, 5, 12)), (std::vector<uint32_t>{0, 2, 5}));
    // Backwards in time with at least as many ticks as steps: the ramp runs backwards.
    EXPECT_EQ(times(rampPoints(20, 0, 10, 2)), (std::vector<uint32_t>{20, 15, 10}));
}

TEST(RampPoints, EqualTimesOrValuesGiveOnePoint) {
    // The cases are equal values, equal times, and both equal; each keeps point A, so value 63 in
    // the second is dropped.
    for (const auto& [ta, va, tb, vb] :
         {std::tuple{5u, 40, 9u, 40}, std::tuple{5u, 0, 5u, 63}, std::tuple{5u, 40, 5u, 40}}) {
        const auto points = rampPoints(ta, va, tb, vb);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].time, ta);
        EXPECT_EQ(points[0].value, va);
    }
}

// The codes sit inside and at the end of the channel range and inside the pitch range. For 31183
// the expected bytes are 207 and 121, since 121 x 256 + 207 = 31183.
TEST(RampEvent, CodesChooseKindAndOperands) {
    struct Case {
        int code;
        int value;
        TrackEvent event;
    } const cases[] = {
        {MasterVolumeRamp, 40, {9, SetAllVolume, 40, 0, 0, 0}},
        {3, 40, {9, ChannelVolume, 2, 40, 0, 0}},
        {16, 63, {9, ChannelVolume, 15, 63, 0, 0}},
        {PitchBendRamp + 4, 31183, {9, PitchBend, 4, 207, 121, 0}},
    };
    for (const Case& c : cases) {
        const TrackEvent event = rampEvent(c.code, {9, c.value});
        EXPECT_EQ(event.kind, c.event.kind) << c.code;
        EXPECT_EQ(event.a, c.event.a) << c.code;
        EXPECT_EQ(event.b, c.event.b) << c.code;
        EXPECT_EQ(event.c, c.event.c) << c.code;
        EXPECT_EQ(event.time, 9u);
    }
}

class EventWrites : public ::testing::Test {
  protected:
    // Must be declared before the reference below, because members are initialised in this order.
    std::unique_ptr<TrackStore> owned = std::make_unique<TrackStore>();
    TrackStore& store = *owned;
    int count(int track) const { return store.tracks[size_t(track)].eventCount; }
};

TEST_F(EventWrites, RampGoesBetweenExistingEventsAndTakesTheUndo) {
    // The ramp covers times 0 to 7, so the event at 3 falls within it and the one at 100 after it.
    addEvents(store, 5, {{3, PlayNote, 0, 0, 24, 0}, {100, PlayNote, 0, 0, 24, 0}});
    EXPECT_EQ(writeRamp(store, 5, {0, 0}, {7, 63}, 3), 8);
    ASSERT_EQ(count(5), 10);
    // The undo holds the track number plus one, and the two events from before the ramp.
    EXPECT_EQ(store.undo.trackPlusOne, 6);
    EXPECT_EQ(store.undo.eventCount, 2);
    EXPECT_TRUE(store.modified);
    for (int index = 1; index < count(5); ++index)
        EXPECT_LE(eventTime(store, 5, index - 1), eventTime(store, 5, index));
    // The old note at time 100 must be last, at index 9; byte 3 holds the kind.
    EXPECT_EQ(eventByte(store, 5, 9, 3), PlayNote);
}

TEST_F(EventWrites, RampAndClonesStopAtAFullTrack) {
    addNotes(store, 2, MaxEvents - 5);
    // The ramp has 64 points but only five places are free, so the first five are written.
    EXPECT_EQ(writeRamp(store, 2, {0, 0}, {630, 63}, 1), 5);
    EXPECT_EQ(count(2), MaxEvents);

    addNotes(store, 3, MaxEvents - 2);
    // Eleven events are asked for and two fit: the note and its first clone.
    EXPECT_EQ(writeNoteWithClones(store, 3, {0, PlayNote, 0, 0, 1, 0}, 10, 64), 2);
    EXPECT_EQ(count(3), MaxEvents);
}

TEST_F(EventWrites, AFullTrackKeepsTheUndoItHad) {
    addNotes(store, 1, 3);
    // The snapshot of track 1 is what the refused writes to track 4 must leave in place.
    TakeUndo(store, 1);
    addNotes(store, 4, MaxEvents);
    EXPECT_EQ(writeRamp(store, 4, {0, 0}, {7, 63}, 1), 0);
    EXPECT_FALSE(writeSingleEvent(store, 4, {0, StopChannel, 0, 0, 0, 0}));
    // 2 stands for track 1.
    EXPECT_EQ(store.undo.trackPlusOne, 2);
    EXPECT_FALSE(store.modified);
}

TEST_F(EventWrites, ClonesFollowTheIncrement) {
    const TrackEvent note{522, PlayNote, 1, 2, 24, 1};
    EXPECT_EQ(writeNoteWithClones(store, 1, note, 3, 64), 4);
    ASSERT_EQ(count(1), 4);
    for (int index = 0; index < 4; ++index) {
        const TrackEvent event = readEvent(store, 1, index);
        // The times are 522, 586, 650 and 714.
        EXPECT_EQ(event.time, 522u + 64u * uint32_t(index));
        // Clones carry over the remaining operands of the note.
        EXPECT_EQ(event.c, 24);
        EXPECT_EQ(event.d, 1);
    }
    // No increment: every clone on the first time.
    writeNoteWithClones(store, 2, {10, PlayNote, 0, 0, 5, 0}, 2, 0);
    ASSERT_EQ(count(2), 3);
    EXPECT_EQ(eventTime(store, 2, 2), 10u);
}

TEST_F(EventWrites, ClonesStopAtTheLastTimeOfTheSignature) {
    store.tickSignature = 4;
    const uint32_t latest = 4 * 65536 - 1;
    // The steps of 2 give latest - 3, latest - 1, then latest + 1, which is held to latest; the
    // last clone stays there too.
    writeNoteWithClones(store, 1, {latest - 3, PlayNote, 0, 0, 0, 0}, 3, 2);
    ASSERT_EQ(count(1), 4);
    EXPECT_EQ(eventTime(store, 1, 1), latest - 1);
    EXPECT_EQ(eventTime(store, 1, 2), latest);
    EXPECT_EQ(eventTime(store, 1, 3), latest);
}

TEST_F(EventWrites, MeasureBreaksStopAt256) {
    // Fills all places but one, the last break at 254 x 256 = 65024, so the break at 70000 sorts
    // to the end.
    for (int m = 0; m < MaxMeasureBreaks - 1; ++m)
        ASSERT_TRUE(writeMeasureBreak(store, uint32_t(m) * 256));
    EXPECT_TRUE(writeMeasureBreak(store, 70000));
    EXPECT_EQ(measureBreakCount(store), MaxMeasureBreaks);
    // writeMeasureBreak passes zero operands, so the 255 found here was filled in during the
    // write.
    EXPECT_EQ(eventByte(store, MasterTrack, MaxMeasureBreaks - 1, 4), MaxMeasureBreaks - 1);
    // Cleared so that the check below sees the refused call alone.
    store.modified = false;
    EXPECT_FALSE(writeMeasureBreak(store, 80000));
    EXPECT_EQ(count(MasterTrack), MaxMeasureBreaks);
    EXPECT_FALSE(store.modified);
}

} // namespace
} // namespace music
