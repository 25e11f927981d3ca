/*
 * Checks how an event is packed into a track's page and what inserting, normalizing and clearing
 * do to a store. Many tests load a track with fill, run one operation and compare the string from
 * order, so a record that moved shows up as a letter out of place. Tests that need full tracks,
 * measure breaks or exact bytes write the records directly and then look at times, bytes,
 * eventCount or measureIndex.
 */
#include "music/store/track_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace music {
namespace {

// Records are told apart by operand A ('A', 'B', ...); kind 1 throughout.
void fill(TrackStore& store, int track, const std::vector<uint32_t>& times) {
    // Times go in as given, not sorted, so a test can start from a track that is out of order,
    // such as {30, 10, 20}.
    for (size_t i = 0; i < times.size(); ++i)
        writeEvent(store, track, int(i), TrackEvent{times[i], PlayNote, uint8_t('A' + i), 0, 0, 0});
    // The count replaces any earlier one; an empty list gives an empty track.
    store.tracks[size_t(track)].eventCount = int(times.size());
}

// Joins operand A, byte 4 of each record, in storage order and stops at eventCount. After a
// normalize of {30, 10, 20} it gives "BCA".
std::string order(const TrackStore& store, int track) {
    std::string labels;
    for (int i = 0; i < store.tracks[size_t(track)].eventCount; ++i)
        labels += char(eventByte(store, track, i, 4));
    return labels;
}

// make_unique value-initializes the store. Tests count on tracks that begin with an eventCount of
// 0, such as the insert into an empty track and the master track that is counted up.
std::unique_ptr<TrackStore> newStore() {
    return std::make_unique<TrackStore>();
}

TEST(TrackEventFields, TimeKeepsLow24BitsAndBytesSitInTheirPlaces) {
    auto store = newStore();
    // 16777216 is 2 to the power 24, the first value that needs a 25th bit, so its low 24 bits are
    // all zero.
    setEventTime(*store, 3, 7, 16777216);
    EXPECT_EQ(eventTime(*store, 3, 7), 0u);
    writeEvent(*store, 3, 7, TrackEvent{0x123456, PitchBend, 1, 2, 3, 4});
    // Event 7 starts 7 * EventSize bytes into the page. The raw bytes show the layout: time in
    // bytes 0 to 2, lowest first, then the kind, then the four operands.
    const uint8_t* bytes = store->tracks[3].page.data() + 7 * EventSize;
    const std::vector<uint8_t> expected{0x56, 0x34, 0x12, PitchBend, 1, 2, 3, 4};
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 8), expected);
    // Byte 6 is operand c, since a sits at byte 4. The record read back must show the new c with
    // its time untouched.
    setEventByte(*store, 3, 7, 6, 99);
    const TrackEvent back = readEvent(*store, 3, 7);
    EXPECT_EQ(back.time, 0x123456u);
    EXPECT_EQ(back.c, 99);
    EXPECT_EQ(eventByte(*store, 3, 7, 3), PitchBend);
}

// Each name reads the byte the record keeps that operand in, and the byte places the edits
// use agree with the names.
TEST(TrackEventFields, NamedOperandsReadTheirBytes) {
    auto store = newStore();
    const std::vector<uint8_t> record{0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44};
    // The bytes are copied straight to event 0, without writeEvent, so the reading side is tested
    // alone. The four operands differ, so a name that reads the wrong byte gives a wrong value.
    std::copy(record.begin(), record.end(), store->tracks[2].page.begin());
    for (const uint8_t kind : {PlayNote, ChannelVolume, PitchBend}) {
        setEventByte(*store, 2, 0, KindByte, kind);
        const TrackEvent event = readEvent(*store, 2, 0);
        EXPECT_EQ(event.kind, kind);
        EXPECT_EQ(event.sample(), record[SampleByte]);
        EXPECT_EQ(event.noteChannel(), record[NoteChannelByte]);
        EXPECT_EQ(event.note(), record[NoteByte]);
        EXPECT_EQ(event.loopFlag(), record[LoopByte]);
        EXPECT_EQ(event.channel(), record[ChannelByte]);
        EXPECT_EQ(event.volume(), record[VolumeByte]);
        // With the low byte in b and the high byte in c, as the setter test expects, 0x22 and 0x33
        // make 0x3322, or 13090.
        EXPECT_EQ(event.bendFrequency(), record[BendHighByte] * 256 + record[BendLowByte]);
    }
    for (const uint8_t kind : {GotoMeasure, IfLessGoto, IfGreaterGoto, IfEqualGoto}) {
        setEventByte(*store, 2, 0, KindByte, kind);
        const TrackEvent event = readEvent(*store, 2, 0);
        EXPECT_EQ(event.masterValue(), record[MasterValueByte]);
        // The place of the target measure depends on the kind: a plain GotoMeasure keeps it in the
        // master value byte, while the three If kinds keep it in a byte of its own.
        EXPECT_EQ(event.gotoMeasure(),
                  kind == GotoMeasure ? record[MasterValueByte] : record[IfMeasureByte]);
    }
}

TEST(TrackEventFields, SettersWriteOnlyTheirOperands) {
    TrackEvent event{7, PitchBend, 1, 2, 3, 4};
    // 0xABCD is split into 0xCD in b and 0xAB in c; a and d must keep their 1 and 4.
    event.setBendFrequency(0xABCD);
    EXPECT_EQ(event.a, 1);
    EXPECT_EQ(event.b, 0xCD);
    EXPECT_EQ(event.c, 0xAB);
    EXPECT_EQ(event.d, 4);
    event.setChannel(9);
    event.setVolume(63);
    // These are read before setMasterValue runs: the operand names share four bytes, so a later
    // setter can overwrite what an earlier one stored.
    EXPECT_EQ(event.channel(), 9);
    EXPECT_EQ(event.volume(), 63);
    event.setMasterValue(200);
    EXPECT_EQ(event.masterValue(), 200);
    EXPECT_EQ(event.time, 7u);
    EXPECT_EQ(event.kind, PitchBend);
}

TEST(InsertEvent, IntoEmptyTrackStoresAtIndexZero) {
    auto store = newStore();
    EXPECT_TRUE(InsertEvent(*store, 4, 50, PlayNote, 'X', 0, 0, 0));
    EXPECT_EQ(store->tracks[4].eventCount, 1);
    EXPECT_EQ(eventTime(*store, 4, 0), 50u);
    EXPECT_EQ(eventByte(*store, 4, 0, 4), 'X');
}

// The new record goes before the first event whose time is equal or later. For 20 in {10, 20, 30}
// that is index 1, so B and C move up and the order is AXBC; in a run of equal times it goes
// before the whole run.
TEST(InsertEvent, GoesBeforeEventsOfTheSameTime) {
    struct Case {
        std::vector<uint32_t> times;
        uint32_t inserted;
        std::string expected;
    };
    const std::vector<Case> cases{
        {{10, 20, 30}, 20, "AXBC"}, // equal time in the middle
        {{10, 20, 30}, 30, "ABXC"}, // equal time of the last event
        {{10, 20, 30}, 31, "ABCX"}, // after everything: appended
        {{10, 20, 30}, 0, "XABC"},  {{10, 10, 10}, 10, "XABC"},
    };
    for (const Case& c : cases) {
        auto store = newStore();
        fill(*store, 1, c.times);
        EXPECT_TRUE(InsertEvent(*store, 1, c.inserted, PlayNote, 'X', 0, 0, 0));
        EXPECT_EQ(order(*store, 1), c.expected) << "inserted at " << c.inserted;
    }
}

TEST(InsertEvent, FullTrackIsLeftUnchanged) {
    auto store = newStore();
    for (int i = 0; i < MaxEvents; ++i)
        writeEvent(*store, 2, i, TrackEvent{uint32_t(i), 1, 1, 0, 0, 0});
    store->tracks[2].eventCount = MaxEvents;
    // A copy of the whole page, because the count alone would not show records that were shifted
    // before the insert was refused.
    const TrackPage before = store->tracks[2].page;
    // Time 5 falls near the start of the track, so an insert that went ahead would have to move
    // nearly every record.
    EXPECT_FALSE(InsertEvent(*store, 2, 5, PlayNote, 9, 9, 9, 9));
    EXPECT_EQ(store->tracks[2].eventCount, MaxEvents);
    EXPECT_TRUE(store->tracks[2].page == before);
}

// The exact order of equal times is part of the contract: {5, 5, 5} must give CAB. A stable sort
// would leave ABC and fail here, so the sorting method can't be swapped freely.
TEST(NormalizeTrack, EqualTimesChangePlacesInTheEditorsOrder) {
    struct Case {
        std::vector<uint32_t> times;
        std::string expected;
    };
    const std::vector<Case> cases{
        {{5, 5}, "BA"},
        {{5, 5, 5}, "CAB"},
        {{0, 10, 10, 20}, "ACBD"},
        {{1, 2, 3, 4, 5}, "ABCDE"},
        {{30, 10, 20}, "BCA"},
        {{}, ""},
        {{7}, "A"},
    };
    for (const Case& c : cases) {
        auto store = newStore();
        fill(*store, 6, c.times);
        NormalizeTrack(*store, 6);
        EXPECT_EQ(order(*store, 6), c.expected);
    }
}

// Normalizing is not idempotent: the first call turns AB into BA and the second turns it back,
// while C at time 9 stays last.
TEST(NormalizeTrack, TwoEqualFirstRecordsSwapOnEveryCall) {
    auto store = newStore();
    fill(*store, 1, {5, 5, 9});
    NormalizeTrack(*store, 1);
    EXPECT_EQ(order(*store, 1), "BAC");
    NormalizeTrack(*store, 1);
    EXPECT_EQ(order(*store, 1), "ABC");
}

TEST(NormalizeTrack, SortsLargeTracksOfEveryShape) {
    // Whole tracks of reversed, equal and scattered times: ascending afterwards, nothing lost.
    const std::vector<std::vector<uint32_t>> shapes = [] {
        std::vector<uint32_t> reversed, equal, scattered;
        uint32_t seed = 12345;
        for (int i = 0; i < MaxEvents; ++i) {
            reversed.push_back(uint32_t(MaxEvents - i));
            equal.push_back(77);
            // The fixed seed and the wrapping unsigned arithmetic give the same times on every
            // run, so a failure can be repeated. The times stay within 0 to 4999.
            seed = seed * 1103515245u + 12345u;
            scattered.push_back((seed >> 8) % 5000);
        }
        return std::vector<std::vector<uint32_t>>{reversed, equal, scattered};
    }();
    for (const auto& times : shapes) {
        auto store = newStore();
        // Each record carries its original index in operands a (low byte) and b (high byte); index
        // 300 is stored as 44 and 1.
        for (int i = 0; i < MaxEvents; ++i)
            writeEvent(*store, 1, i,
                       TrackEvent{times[size_t(i)], 1, uint8_t(i), uint8_t(i >> 8), 0, 0});
        store->tracks[1].eventCount = MaxEvents;
        NormalizeTrack(*store, 1);
        std::vector<bool> seen(MaxEvents);
        for (int i = 0; i < MaxEvents; ++i) {
            if (i > 0) {
                ASSERT_LE(eventTime(*store, 1, i - 1), eventTime(*store, 1, i));
            }
            // Rebuilds the index, 44 | 1 << 8 being 300. If one record were duplicated over
            // another, the lost one would leave its flag unset and the count below would fall
            // short.
            seen[size_t(eventByte(*store, 1, i, 4) | eventByte(*store, 1, i, 5) << 8)] = true;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), MaxEvents);
    }
}

TEST(NormalizeTrack, NumbersMeasureBreaksAndBuildsTheMeasureIndex) {
    auto store = newStore();
    // The breaks go in out of order and with 99 in operand a, so the numbers 0, 1 and 2 found
    // later must come from NormalizeTrack.
    for (uint32_t time : {1024u, 0u, 512u}) {
        store->tracks[MasterTrack].eventCount++;
        writeEvent(*store, MasterTrack, store->tracks[MasterTrack].eventCount - 1,
                   TrackEvent{time, MeasureBreak, 99, 0, 0, 0});
    }
    fill(*store, 3, {600, 700});
    store->measureIndex[2][3] = 4321; // left from an earlier build
    NormalizeTrack(*store, MasterTrack);
    ASSERT_EQ(store->measureCount, 3);
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(eventTime(*store, MasterTrack, m), uint32_t(512 * m));
        EXPECT_EQ(eventByte(*store, MasterTrack, m, 4), m);
        EXPECT_EQ(store->measureIndex[size_t(m)][MasterTrack], m);
    }
    // Track 3 starts at 600, so index 0 is its first event at or after the breaks at 0 and 512.
    // The break at 1024 lies past its last event at 700, so that entry is not written and keeps
    // the old 4321.
    EXPECT_EQ(store->measureIndex[0][3], 0);
    EXPECT_EQ(store->measureIndex[1][3], 0);
    EXPECT_EQ(store->measureIndex[2][3], 4321);
}

TEST(NormalizeTrack, MeasureIndexPointsAtFirstEventAtOrAfterTheBreak) {
    auto store = newStore();
    fill(*store, MasterTrack, {0, 100, 100, 300});
    setEventByte(*store, MasterTrack, 2, 3, MeasureBreak); // break at 100, after a record of 100
    fill(*store, 7, {50, 100, 150});
    fill(*store, 8, {10, 20});
    // Track 7 is the one normalized, yet the breaks are taken from the master track, and the
    // master track gets its entry in the row too.
    NormalizeTrack(*store, 7);
    ASSERT_EQ(store->measureCount, 1);
    EXPECT_EQ(store->measureIndex[0][MasterTrack], 1); // the earlier record of the same time
    EXPECT_EQ(store->measureIndex[0][7], 1);
    EXPECT_EQ(store->measureIndex[0][8], 0); // nothing at or after 100: not written
}

TEST(NormalizeTrack, BreaksPastThe256thWrapAndGetNoRows) {
    auto store = newStore();
    const int breaks = 300;
    for (int i = 0; i < breaks; ++i)
        writeEvent(*store, MasterTrack, i, TrackEvent{uint32_t(10 * i), MeasureBreak, 0, 0, 0, 0});
    store->tracks[MasterTrack].eventCount = breaks;
    // 2995 lies after the last break at 2990, so each of the 300 breaks has an event to find in
    // track 1, even those that have no row.
    fill(*store, 1, {2995});
    NormalizeTrack(*store, MasterTrack);
    EXPECT_EQ(store->measureCount, breaks);
    // The break number is kept in one byte: 255 still fits, 256 becomes 0 and 299 becomes 43.
    // measureCount is not cut this way and stays 300.
    EXPECT_EQ(eventByte(*store, MasterTrack, 255, 4), 255);
    EXPECT_EQ(eventByte(*store, MasterTrack, 256, 4), 0);
    EXPECT_EQ(eventByte(*store, MasterTrack, 299, 4), 43);
    EXPECT_EQ(store->measureIndex[255][MasterTrack], 255);
    EXPECT_EQ(store->measureIndex[255][1], 0);
}

TEST(ClearProject, EmptiesTheProjectAndKeepsEditorValues) {
    auto store = newStore();
    // Fields are first given values that differ from the cleared ones, so a field that
    // clearProject skips can't pass by chance.
    fill(*store, 16, {1, 2});
    fill(*store, MasterTrack, {3});
    store->measureIndex[9][9] = 5;
    store->measureCount = 4;
    store->sampleNames[3] = "PIANO.WAV";
    store->projectName = "SONG.CAS";
    store->description = "a tune";
    store->modified = true;
    store->tickSignature = 96;
    store->currentTrack = 12;
    store->clipboard.clipCount = 3;
    store->undo.trackPlusOne = 2;
    clearProject(*store);
    // Resetting eventCount is not enough: the page bytes of each track must be zero as well.
    for (const Track& track : store->tracks) {
        EXPECT_EQ(track.eventCount, 0);
        EXPECT_TRUE(
            std::all_of(track.page.begin(), track.page.end(), [](uint8_t b) { return b == 0; }));
    }
    EXPECT_EQ(store->measureIndex[9][9], 0);
    EXPECT_EQ(store->measureCount, 0);
    EXPECT_EQ(store->sampleNames[3], "");
    EXPECT_EQ(store->projectName, "(UNTITLED)");
    EXPECT_EQ(store->description, "(UNTITLED)");
    EXPECT_FALSE(store->modified);
    // The tick signature, current track, clipboard and undo state belong to the editor and must
    // survive a cleared project.
    EXPECT_EQ(store->tickSignature, 96);
    EXPECT_EQ(store->currentTrack, 12);
    EXPECT_EQ(store->clipboard.clipCount, 3);
    EXPECT_EQ(store->undo.trackPlusOne, 2);
}

} // namespace
} // namespace music
