/*
 * Checks the quantize, transpose and block move transforms: their arithmetic through tables of
 * cases, and their effect on whole tracks. A track test fills a new store with events, runs a
 * transform and reads the times or bytes back, often with the modified flag and the undo snapshot.
 * The snapshot names its track by number plus one, so 0 there means that none has been taken.
 */
#include "music/edit/track_transforms.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "music/edit/edit_test_support.h"

namespace music {
namespace {

using testing::addEvents;

// At the default of 256 ticks the time text 00001:000 stands for time 256, which the block move
// test relies on.
std::unique_ptr<TrackStore> makeStore(int tickSignature = 256) {
    auto store = std::make_unique<TrackStore>();
    store->tickSignature = tickSignature;
    return store;
}

// Stops at the event count, so stale records behind the end of a track do not show up here.
std::vector<uint32_t> timesOf(const TrackStore& store, int track) {
    std::vector<uint32_t> times;
    for (int i = 0; i < store.tracks[size_t(track)].eventCount; ++i)
        times.push_back(eventTime(store, track, i));
    return times;
}

TEST(QuantizeGrid, IsTheMeasureDividedByAPowerOfTwo) {
    EXPECT_EQ(quantizeGrid(256, 0), 256);
    EXPECT_EQ(quantizeGrid(256, 4), 16);
    EXPECT_EQ(quantizeGrid(256, 8), 1);
    // 128 shifted right by 8 leaves 0. Quantize has to turn such a grid away before quantizedTime
    // takes a remainder by it.
    EXPECT_EQ(quantizeGrid(128, 8), 0);
    EXPECT_EQ(quantizeGrid(12, 2), 3);
}

TEST(QuantizedTime, RoundsHalfDownAndStopsAtTheLastShownTime) {
    struct Case {
        uint32_t time;
        int grid;
        int64_t lastTime;
        uint32_t expected;
    } cases[] = {
        {7, 16, MaxTime, 0},
        {8, 16, MaxTime, 0}, // exactly half rounds down
        {9, 16, MaxTime, 16},
        {24, 16, MaxTime, 16},
        {128, 256, MaxTime, 0},
        {129, 256, MaxTime, 256},
        {0xFFFFF9, 16, MaxTime, 0xFFFFFF},                // would wrap to 0 in 24 bits
        {8 * 65536 - 3, 8, 8 * 65536 - 1, 8 * 65536 - 1}, // TPM 8: past measure 65535
        {600007, 8, 8 * 65536 - 1, 600007},               // already past it: left where it is
        {600003, 8, 8 * 65536 - 1, 600000},               // ... but still rounds down
    };
    // Time 9 on grid 16 has remainder 9, more than half, so 7 is added to reach 16; time 24 has
    // remainder 8 and drops to 16. Time 600007 on grid 8 would go up to 600008, but it is already
    // past the last time 524287, so the limit becomes the time itself.
    for (const Case& c : cases)
        EXPECT_EQ(quantizedTime(c.time, c.grid, c.lastTime), c.expected) << c.time << "/" << c.grid;
}

TEST(Quantize, RoundsEveryKindInTheRunThenSortsAndKeepsTheOtherBytes) {
    auto store = makeStore();
    addEvents(*store, 3,
              {{7, PlayNote, 1, 2, 24, 1},
               {8, ChannelVolume, 4, 63, 0, 0},
               {9, StopChannel, 5, 0, 0, 0},
               {24, PitchBend, 6, 0x34, 0x12, 0},
               {40, PlayNote, 9, 9, 9, 0}});
    // Precision 4 makes the grid 256 >> 4 = 16. Ends 3 and 0 give the run 0..3, where 7 and 8 drop
    // to 0, 9 rises to 16 and 24 drops to 16.
    Quantize(*store, 3, 4, 3, 0); // the run given high end first; the event at 40 stays out
    EXPECT_EQ(timesOf(*store, 3), (std::vector<uint32_t>{0, 0, 16, 16, 40}));
    // The sort is the editor's own: the two events at 0 and the two at 16 trade places.
    const TrackEvent bend = readEvent(*store, 3, 2);
    EXPECT_EQ(bend.kind, PitchBend);
    EXPECT_EQ(bend.a, 6);
    EXPECT_EQ(bend.b, 0x34);
    EXPECT_EQ(bend.c, 0x12);
    // This is the note that stood first, at time 7; its note value 24 identifies it after the
    // sort.
    const TrackEvent note = readEvent(*store, 3, 1);
    EXPECT_EQ(note.kind, PlayNote);
    EXPECT_EQ(note.c, 24);
    EXPECT_EQ(note.d, 1);
    EXPECT_TRUE(store->modified);
    // Track 3 is stored as 4.
    EXPECT_EQ(store->undo.trackPlusOne, 4);
    EXPECT_EQ(store->undo.eventCount, 5);
    EXPECT_EQ(store->undo.page[0], 7); // the snapshot holds the times before rounding
}

TEST(Quantize, AGridOfOneTickOrLessDoesNothingAtAll) {
    // The three pairs give the grids 0, 1 and 1.
    for (const auto& [tpm, precision] : {std::pair{128, 8}, std::pair{256, 8}, std::pair{8, 3}}) {
        auto store = makeStore(tpm);
        addEvents(*store, 1, {{3, PlayNote, 0, 0, 1, 0}, {5, PlayNote, 0, 0, 2, 0}});
        Quantize(*store, 1, precision, 0, 1);
        EXPECT_EQ(timesOf(*store, 1), (std::vector<uint32_t>{3, 5})) << tpm;
        EXPECT_FALSE(store->modified);
        EXPECT_EQ(store->undo.trackPlusOne, 0);
    }
}

TEST(Quantize, WorksOnTheMasterTrackAndRenumbersItsMeasureBreaks) {
    auto store = makeStore();
    addEvents(*store, MasterTrack,
              {{100, MeasureBreak, 0, 0, 0, 0},
               {200, StopMusic, 0, 0, 0, 0},
               {300, MeasureBreak, 1, 0, 0, 0}});
    // Time 100 drops to 0, 200 is past half of 256 and rises, and 300 has remainder 44 and drops
    // to 256.
    Quantize(*store, MasterTrack, 0, 0, 2); // grid 256: 0, 256, 256
    EXPECT_EQ(timesOf(*store, MasterTrack), (std::vector<uint32_t>{0, 256, 256}));
    EXPECT_EQ(store->measureCount, 2);
}

TEST(Quantize, LeavesTheSlotsPastTheLastEventAlone) {
    auto store = makeStore();
    addEvents(*store, 2, {{9, PlayNote, 0, 0, 1, 0}});
    // Writes the record at index 1 without raising the event count, which stays 1.
    setEventTime(*store, 2, 1, 9); // stale bytes behind the end of the track
    Quantize(*store, 2, 4, 0, 1);  // index fields may name the count itself
    // The run 0..1 is cut to 0..0: event 0 goes from 9 to 16, while the 9 behind it stays.
    EXPECT_EQ(eventTime(*store, 2, 0), 16u);
    EXPECT_EQ(eventTime(*store, 2, 1), 9u);
    EXPECT_EQ(store->tracks[2].eventCount, 1);
}

TEST(TransposedNote, KeepsThePitchNameAndStaysInsideTheRange) {
    struct Case {
        int note, steps, expected;
    } cases[] = {
        {28, 5, 9},   // E2 + 5: A3 is out of range, so A0
        {2, -5, 21},  // D0 - 5: A1
        {0, -24, 12}, // C0 - 24: C1
        {0, -6, 30},  // up three octaves
        {0, -5, 19},  // up two octaves
        {30, 1, 7},   // down two octaves
        {30, 24, 30}, // 54 is the highest sum: down two
        {12, 0, 12},  {6, 24, 30},
    };
    // Traced: 28 + 5 = 33 is above 30, so 24 comes off and 9 is left; 2 - 5 = -3 gains 24 and
    // becomes 21; 0 - 6 = -6 is below -5, gains 36 and becomes 30.
    for (const Case& c : cases) {
        const int n = transposedNote(c.note, c.steps);
        EXPECT_EQ(n, c.expected) << c.note << " " << c.steps;
        // The result may differ from the plain sum only by whole octaves. In C++ the remainder of
        // a negative number is not positive, hence the added 12 and the second remainder.
        EXPECT_EQ(((n - c.note - c.steps) % 12 + 12) % 12, 0);
    }
    // Goes through all 31 notes with all 49 step values, so no sum from -24 to 54 is left out.
    for (int note = 0; note <= 30; ++note)
        for (int steps = -24; steps <= 24; ++steps) {
            const int n = transposedNote(note, steps);
            EXPECT_TRUE(n >= 0 && n <= 30) << note << " " << steps;
        }
}

TEST(TransposeNotes, MovesTheNotesOfAChordAndLeavesOtherKindsUntouched) {
    auto store = makeStore();
    const TrackEvent volume{0, ChannelVolume, 3, 40, 0, 0};
    const TrackEvent stop{5, StopChannel, 3, 0, 0, 0};
    const TrackEvent bend{5, PitchBend, 3, 0x10, 0x1C, 0}; // byte 6 is the high frequency byte
    addEvents(*store, 4,
              {volume,
               {0, PlayNote, 1, 0, 0, 0},
               {0, PlayNote, 2, 1, 4, 1},
               {0, PlayNote, 3, 2, 28, 0},
               stop,
               bend,
               {9, PlayNote, 1, 0, 12, 0}});
    TransposeNotes(*store, 4, 5, 5, 0); // the last note is outside the run
    // 0 + 5 = 5, 4 + 5 = 9, and 28 + 5 = 33 folds down to 9; the 12 at index 6 lies behind the run
    // 0..5 and stays.
    const int notes[] = {5, 9, 9, 12};
    const int noteIndices[] = {1, 2, 3, 6};
    for (int at = 0; at < 4; ++at) EXPECT_EQ(eventByte(*store, 4, noteIndices[at], 6), notes[at]);
    // The bend is the telling case: its byte 6 is 0x1C, or 28, and would turn into 9 if the kind
    // were not checked.
    for (const auto& [index, event] :
         {std::pair{0, volume}, std::pair{4, stop}, std::pair{5, bend}}) {
        const TrackEvent now = readEvent(*store, 4, index);
        EXPECT_EQ(now.kind, event.kind);
        EXPECT_EQ(now.a, event.a);
        EXPECT_EQ(now.b, event.b);
        EXPECT_EQ(now.c, event.c) << index;
        EXPECT_EQ(now.d, event.d);
    }
    const TrackEvent looped = readEvent(*store, 4, 2);
    EXPECT_EQ(looped.a, 2);
    EXPECT_EQ(looped.b, 1);
    EXPECT_EQ(looped.d, 1);
    EXPECT_TRUE(store->modified);
    EXPECT_EQ(store->undo.trackPlusOne, 5);
}

TEST(TransposeNotes, StepsDownAcrossTheBottomAndDoesNothingOnAnEmptyTrack) {
    auto store = makeStore();
    addEvents(*store, 1, {{0, PlayNote, 0, 0, 2, 0}, {1, PlayNote, 0, 0, 0, 0}});
    // 2 - 5 = -3 and 0 - 5 = -5 each go up by 24, to 21 and 19.
    TransposeNotes(*store, 1, -5, 0, 1);
    EXPECT_EQ(eventByte(*store, 1, 0, 6), 21);
    EXPECT_EQ(eventByte(*store, 1, 1, 6), 19);
    // Track 2 has no events, so the call returns before it takes a snapshot.
    TransposeNotes(*store, 2, 3, 0, 0);
    EXPECT_EQ(store->undo.trackPlusOne, 2); // still the snapshot of track 1
}

TEST(MoveBlock, MovesTheFirstEventToTheStartAndKeepsTheSpacing) {
    auto store = makeStore();
    addEvents(*store, 5,
              {{200, PlayNote, 7, 0, 0, 0},
               {1000, PlayNote, 1, 0, 0, 0},
               {1100, ChannelVolume, 2, 9, 0, 0},
               {1300, PlayNote, 3, 0, 0, 0},
               {2000, StopChannel, 4, 0, 0, 0}});
    // Ends 3 and 1 give the run 1..3. Its first event moves from 1000 to 256, so 744 comes off
    // each time: 1100 becomes 356 and 1300 becomes 556. The events at 200 and 2000 stay where they
    // are.
    MoveBlock(*store, 5, "00001:000", 3, 1);
    EXPECT_EQ(timesOf(*store, 5), (std::vector<uint32_t>{200, 256, 356, 556, 2000}));
    // Bytes 3, 4 and 5 of a record are the kind and the operands a and b; they must travel with
    // the moved time.
    EXPECT_EQ(eventByte(*store, 5, 1, 4), 1);
    EXPECT_EQ(eventByte(*store, 5, 2, 3), ChannelVolume);
    EXPECT_EQ(eventByte(*store, 5, 2, 5), 9);
    EXPECT_TRUE(store->modified);
    EXPECT_EQ(store->undo.trackPlusOne, 6);
}

TEST(MoveBlock, InterleavesWithTheRestAndStopsAtTheLastShownTime) {
    auto store = makeStore(100);
    addEvents(*store, 1,
              {{0, PlayNote, 1, 0, 0, 0}, {50, PlayNote, 2, 0, 0, 0}, {120, PlayNote, 3, 0, 0, 0}});
    MoveBlock(*store, 1, "00000:060", 0, 1); // 0, 50 -> 60, 110, on both sides of 120
    EXPECT_EQ(timesOf(*store, 1), (std::vector<uint32_t>{60, 110, 120}));
    // The start is 65535 x 100 + 90 = 6553590. The first event moves there from 60; the other two
    // would land on 6553640 and 6553650 and are both held at 6553599.
    MoveBlock(*store, 1, "65535:090", 0, 2); // 100 x 65536 - 1 is the last shown time
    EXPECT_EQ(timesOf(*store, 1), (std::vector<uint32_t>{6553590, 6553599, 6553599}));
}

TEST(MoveBlock, DoesNothingOnAnEmptyTrack) {
    auto store = makeStore();
    MoveBlock(*store, 7, "00001:000", 0, 0);
    // The empty track is turned away before the snapshot and the flag, so neither changes.
    EXPECT_FALSE(store->modified);
    EXPECT_EQ(store->undo.trackPlusOne, 0);
}

} // namespace
} // namespace music
