/*
 * Checks compiled music byte for byte: first the encoding of single records, then jump addresses,
 * the merge order of tracks and the size limit, and last the files that CompileCxe writes. Most
 * tests build a store, compile it in memory and compare the bytecode after the 200-byte header.
 * Records get in by two routes: add inserts and normalizes like an edit, while writeEvent puts a
 * record at a fixed position, for tests that need an exact or an unsorted order. With writeEvent
 * the test sets eventCount itself, since the merge reads no record beyond it.
 */
#include "music/store/cxe_compiler.h"

#include <cstring>

#include "music/store/cas_file.h"
#include "music/store/cxe_file.h"
#include "music/store/store_test_support.h"

namespace music {
namespace {

using testing::newStore;
using Bytes = std::vector<uint8_t>;

// The bytecode the store compiles to (the file without its 200-byte header).
Bytes bytecodeOf(const TrackStore& store) {
    // The store has to be one that compiles. EXPECT is used because the ASSERT macros return
    // without a value, which a function returning Bytes cannot do.
    Bytes file;
    EXPECT_TRUE(compileCxeBytes(store, file));
    EXPECT_GE(file.size(), size_t(CxeHeaderSize));
    return Bytes(file.begin() + CxeHeaderSize, file.end());
}

void add(TrackStore& store, int track, uint32_t time, uint8_t kind, uint8_t a = 0, uint8_t b = 0,
         uint8_t c = 0, uint8_t d = 0) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(InsertEvent(store, track, time, kind, a, b, c, d));
    NormalizeTrack(store, track);
}

TEST(CompileCxe, EmptyProjectIsTheHeaderAlone) {
    auto store = newStore();
    store->sampleNames[0] = "PIANO.WAV";
    // Twelve characters fill the last slot, 8 + 12 * 15 = 188 to 199, with no zero after them.
    // Shorter names are filled up with zeros here, not with spaces as in a project file.
    store->sampleNames[15] = "ABCDEFGH.WAV";
    Bytes file;
    ASSERT_TRUE(compileCxeBytes(*store, file));
    ASSERT_EQ(file.size(), 200u);
    EXPECT_EQ(std::memcmp(file.data(), "VLMusic\xFE", 8), 0);
    // The length 12 is given because the literal holds zeros, at which the string would otherwise
    // end.
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 20), std::string("PIANO.WAV\0\0\0", 12));
    EXPECT_EQ(std::string(file.begin() + 188, file.begin() + 200), "ABCDEFGH.WAV");
    EXPECT_TRUE(
        std::all_of(file.begin() + 20, file.begin() + 188, [](uint8_t b) { return b == 0; }));
}

TEST(CompileCxe, EncodesNotesAndTheirWaits) {
    struct Case {
        const char* what;
        std::vector<TrackEvent> events; // on track 1
        Bytes expected;
    };
    // Worked values: sound 2 on voice 5 gives 16 * 5 + 2 = 82, and looping note 7 gives 32 + 7 =
    // 39. A wait of 300 is 44 + 1 * 256, and 70000 is 112 + 17 * 256 + 1 * 65536. A wait up to 32
    // is its own opcode; from 33 on, a prefix comes first. Masking turns sound 48 into 0, so
    // opcode 37, and note 63 with loop 3 into 31 and 1, so 32 + 31 = 63.
    const std::vector<Case> cases{
        {"native rate twice",
         {{0, PlayNote, 0, 0, 24, 0}, {10, PlayNote, 0, 0, 24, 0}},
         {37, 10, 37}},
        {"half and quarter rate",
         {{0, PlayNote, 3, 3, 12, 0}, {0, PlayNote, 15, 15, 0, 0}},
         {56, 84}},
        {"other voice", {{0, PlayNote, 2, 5, 7, 1}}, {123, 82, 39}},
        {"other note", {{0, PlayNote, 4, 4, 30, 0}}, {111, 30}},
        {"looping", {{0, PlayNote, 4, 4, 24, 1}}, {111, 56}},
        {"40 apart", {{0, StopChannel, 1}, {40, StopChannel, 2}}, {89, 1, 106, 40, 89, 2}},
        {"300 apart", {{0, StopChannel, 1}, {300, StopChannel, 2}}, {89, 1, 124, 44, 1, 89, 2}},
        {"70000 apart",
         {{0, StopChannel, 1}, {70000, StopChannel, 2}},
         {89, 1, 141, 112, 17, 1, 89, 2}},
        {"32 apart", {{5, StopChannel, 1}, {37, StopChannel, 2}}, {5, 89, 1, 32, 89, 2}},
        {"33 apart", {{0, StopChannel, 1}, {33, StopChannel, 2}}, {89, 1, 106, 33, 89, 2}},
        {"volume and bend",
         {{0, ChannelVolume, 3, 40}, {0, PitchBend, 2, 0x34, 0x12}},
         {93, 40, 127, 0x34, 0x12}},
        {"unknown kind", {{0, 9, 1, 2, 3, 4}}, {}},
        // Operands no editor writes stay within their opcode instead of becoming another one.
        {"sound 48 on voice 48", {{0, PlayNote, 48, 48, 24, 0}}, {37}},
        {"note 63 loop 3", {{0, PlayNote, 1, 1, 63, 3}}, {108, 63}},
        {"volume of voice 20", {{0, ChannelVolume, 20, 10}}, {94, 10}},
        {"bend of voice 17", {{0, PitchBend, 17, 1, 2}}, {126, 1, 2}},
    };
    for (const Case& c : cases) {
        auto store = newStore();
        // These inserts serve to set eventCount; the loop below then overwrites the records in the
        // listed order.
        for (const TrackEvent& e : c.events) add(*store, 1, e.time, e.kind, e.a, e.b, e.c, e.d);
        // Re-sort order of equal times is the editor's; write the records as listed instead.
        for (size_t i = 0; i < c.events.size(); ++i) writeEvent(*store, 1, int(i), c.events[i]);
        EXPECT_EQ(bytecodeOf(*store), c.expected) << c.what;
    }
}

TEST(CompileCxe, EncodesMasterCommands) {
    struct Case {
        TrackEvent event;
        Bytes expected;
    };
    // Kinds 2 to 5 become opcodes 33 to 36 by adding 31, and kinds 6 to 8 become 85 to 87 by
    // adding 79, followed by their operand. Kind 15 has no encoding and yields nothing. Measure
    // breaks and jumps have their own tests below, as they depend on offsets.
    const std::vector<Case> cases{
        {{0, StopMusic}, {0}},
        {{0, StopVoices}, {33}},
        {{0, RepeatMusic}, {34}},
        {{0, IncLoopVal}, {35}},
        {{0, DecLoopVal}, {36}},
        {{0, MovLoopVal, 7}, {85, 7}},
        {{0, AddLoopVal, 8}, {86, 8}},
        {{0, SubLoopVal, 9}, {87, 9}},
        {{0, SetAllVolume, 50}, {88, 50}},
        {{0, 15, 1, 2}, {}},
    };
    for (const Case& c : cases) {
        auto store = newStore();
        writeEvent(*store, MasterTrack, 0, c.event);
        store->tracks[MasterTrack].eventCount = 1;
        EXPECT_EQ(bytecodeOf(*store), c.expected) << int(c.event.kind);
    }
}

TEST(CompileCxe, JumpAddressesOfTheExample) {
    // 119 bytes at tick 0, the wait to tick 1, then measure break 1 at offset 120.
    auto store = newStore();
    // 59 stops of two bytes and a one-byte note give the 119 bytes. They follow break 0, because
    // the master goes first at tick 0.
    for (int i = 0; i < 59; ++i) writeEvent(*store, 1, i, TrackEvent{0, StopChannel, 1});
    writeEvent(*store, 1, 59, TrackEvent{0, PlayNote, 0, 0, 24, 0});
    store->tracks[1].eventCount = 60;
    // The wait is written before the break is noted, so break 1 gets offset 120, behind the wait
    // at 119. Both jumps share its tick and need no wait. Operand 3 fits the short form, 142 + 3 =
    // 145, in 4 bytes; 20 needs the long form, 191, in 5.
    const TrackEvent master[] = {
        {0, MeasureBreak, 0}, {1, MeasureBreak, 1}, {1, IfLessGoto, 3, 1}, {1, IfLessGoto, 20, 1}};
    for (int i = 0; i < 4; ++i) writeEvent(*store, MasterTrack, i, master[i]);
    store->tracks[MasterTrack].eventCount = 4;
    const Bytes code = bytecodeOf(*store);
    ASSERT_EQ(code.size(), 120u + 4 + 5);
    EXPECT_EQ(code[119], 1);
    EXPECT_EQ(Bytes(code.begin() + 120, code.begin() + 124), (Bytes{145, 120, 0, 0}));
    EXPECT_EQ(Bytes(code.begin() + 124, code.end()), (Bytes{191, 20, 120, 0, 0}));
}

TEST(CompileCxe, EveryKindOfJumpIsFilledIn) {
    auto store = newStore();
    add(*store, MasterTrack, 0, MeasureBreak);
    for (uint32_t t = 1; t <= 60; ++t) add(*store, 2, t, StopChannel, 1); // wait 1; 89, 1
    // Breaks are numbered in the order the merge meets them, so this one is measure 1 although its
    // operand is 0. The 59 stops before it take 3 bytes each, 177 in all, and the wait to tick 60
    // takes one more.
    add(*store, MasterTrack, 60, MeasureBreak); // before track 2's stop at 60: offset 178
    add(*store, MasterTrack, 61, IfGreaterGoto, 3, 1);
    add(*store, MasterTrack, 62, IfGreaterGoto, 20, 1);
    add(*store, MasterTrack, 63, GotoMeasure, 0);
    add(*store, MasterTrack, 64, IfEqualGoto, 200, 7); // no break 7: offset 0
    const Bytes code = bytecodeOf(*store);
    ASSERT_EQ(code.size(), 202u);
    EXPECT_EQ(Bytes(code.begin() + 177, code.begin() + 180), (Bytes{1, 89, 1}));
    // The last two jumps both hold address 0, for different reasons: measure 0 really starts
    // there, while measure 7 has no break and keeps the table's initial zero.
    EXPECT_EQ(
        Bytes(code.begin() + 180, code.end()),
        (Bytes{1, 161, 178, 0, 0, 1, 192, 20, 178, 0, 0, 1, 190, 0, 0, 0, 1, 193, 200, 0, 0, 0}));
}

TEST(CompileCxe, MasterFirstAtEqualTimes) {
    auto store = newStore();
    writeEvent(*store, 2, 0, TrackEvent{5, StopChannel, 1});
    writeEvent(*store, 2, 1, TrackEvent{5, StopChannel, 2});
    store->tracks[2].eventCount = 2;
    writeEvent(*store, MasterTrack, 0, TrackEvent{5, StopVoices});
    store->tracks[MasterTrack].eventCount = 1;
    writeEvent(*store, 1, 0, TrackEvent{5, StopChannel, 9});
    store->tracks[1].eventCount = 1;
    // One wait of 5 serves all four records. Track 2 writes both of its stops in a row, as a track
    // goes on while its time stays the same.
    EXPECT_EQ(bytecodeOf(*store), (Bytes{5, 33, 89, 9, 89, 1, 89, 2}));
}

// A track out of time order: it goes on only while its records share the time just written;
// a record earlier than that goes next without a wait, and the other tracks follow in order.
TEST(CompileCxe, TrackOutOfOrderGoesOnOnlyAtTheSameTime) {
    auto store = newStore();
    writeEvent(*store, 1, 0, TrackEvent{5, StopChannel, 1});
    writeEvent(*store, 1, 1, TrackEvent{5, StopChannel, 2});
    writeEvent(*store, 1, 2, TrackEvent{3, StopChannel, 3});
    store->tracks[1].eventCount = 3;
    writeEvent(*store, 2, 0, TrackEvent{5, StopChannel, 4});
    writeEvent(*store, 2, 1, TrackEvent{4, StopChannel, 5});
    store->tracks[2].eventCount = 2;
    writeEvent(*store, 3, 0, TrackEvent{4, StopChannel, 6});
    store->tracks[3].eventCount = 1;
    // Track 3 goes first with wait 4, then track 1 with wait 1 and two stops at tick 5. Its record
    // at 3 goes back in the heap and comes out before track 2; going back from 5 to 3 writes no
    // wait. Time now counts from 3, so track 2 at 5 gets wait 2, and its record at 4 again none.
    EXPECT_EQ(bytecodeOf(*store), (Bytes{4, 89, 6, 1, 89, 1, 89, 2, 89, 3, 2, 89, 4, 89, 5}));
}

// Kind 0 ends the track for the merge even though eventCount says 3. The record at tick 2 is never
// reached, and the empty one writes no wait either.
TEST(CompileCxe, StopsAtAKindZeroRecord) {
    auto store = newStore();
    writeEvent(*store, 1, 0, TrackEvent{0, StopChannel, 1});
    writeEvent(*store, 1, 1, TrackEvent{1, 0});
    writeEvent(*store, 1, 2, TrackEvent{2, StopChannel, 2});
    store->tracks[1].eventCount = 3;
    EXPECT_EQ(bytecodeOf(*store), (Bytes{89, 1}));
}

// `events` records on each of the 17 tracks, two ticks apart.
void fillEveryTrack(TrackStore& store, int events) {
    // Each step is one wait byte, 2 bytes of master volume and 16 bends of 3 bytes.
    for (int track = 0; track < TrackCount; ++track) {
        for (int i = 0; i < events; ++i)
            writeEvent(store, track, i,
                       track == MasterTrack ? TrackEvent{uint32_t(i * 2), SetAllVolume, 63}
                                            : TrackEvent{uint32_t(i * 2), PitchBend, 0, 1, 2});
        store.tracks[size_t(track)].eventCount = events;
    }
}

TEST(CompileCxe, RefusesBytecodeLargerThanThePlayerHolds) {
    auto store = newStore();
    fillEveryTrack(*store, MaxEvents);
    Bytes file;
    EXPECT_FALSE(compileCxeBytes(*store, file));
    // 51 bytes per step (a wait, the master volume, 16 bends): 3000 steps fit.
    fillEveryTrack(*store, 3000);
    // 3000 steps make 3000 * 51 - 1 = 152999 bytes, as tick 0 needs no wait. The limit of 192000
    // would allow 3764 such steps. Records beyond 3000 from the first fill are still in the pages,
    // but the lowered eventCount hides them.
    EXPECT_TRUE(compileCxeBytes(*store, file));
    EXPECT_LE(file.size(), size_t(CxeHeaderSize + MaxBytecodeSize));
}

TEST(CxeName, CutBeforeTheFirstDot) {
    // A name without a dot is kept whole, since substr takes everything when find returns npos.
    EXPECT_EQ(cxeNameFor("SONG.CAS"), "SONG.CXE");
    EXPECT_EQ(cxeNameFor("SONG"), "SONG.CXE");
    EXPECT_EQ(cxeNameFor("A.B.CAS"), "A.CXE");
    EXPECT_EQ(cxeNameFor("(UNTITLED)"), "(UNTITLED).CXE");
}

class CxeFileWrite : public testing::InTempFolder {
  protected:
    std::unique_ptr<TrackStore> store = newStore();
};

TEST_F(CxeFileWrite, SavesTheProjectAndWritesTheCxe) {
    add(*store, 1, 0, PlayNote, 0, 0, 24, 0);
    add(*store, 1, 10, PlayNote, 0, 0, 24, 0);
    store->sampleNames[0] = "PIANO.WAV";
    store->modified = true;
    // The 5000 old bytes have to shrink to 200 + 3, so the compiled file is replaced as a whole; a
    // project save, by contrast, keeps the tail of a longer file.
    write("SONG.CXE", Bytes(5000, 0xAA)); // an older, longer compile leaves nothing behind
    ASSERT_TRUE(CompileCxe(*store, "SONG.CAS", "SONG.CXE").done());
    EXPECT_FALSE(store->modified);
    EXPECT_EQ(read("SONG.CAS"), casBytes(*store));
    const Bytes file = read("SONG.CXE");
    ASSERT_EQ(file.size(), 203u);
    EXPECT_EQ(Bytes(file.begin() + 200, file.end()), (Bytes{37, 10, 37}));
    CxeContents contents;
    ASSERT_EQ(readCxeFile("song.cxe", contents), StoreOutcome::Done);
    EXPECT_EQ(contents.sampleNames[0], "PIANO.WAV");
    EXPECT_EQ(contents.bytecode, (Bytes{37, 10, 37}));
}

TEST_F(CxeFileWrite, FailuresWriteNoCxeAndKeepAnOldOne) {
    // The save refuses the reserved project name, so compiling is not even tried.
    EXPECT_EQ(CompileCxe(*store, "(UNTITLED)", "(UNTITLED).CXE").outcome,
              StoreOutcome::InvalidFile);
    // Here the save succeeds and A.CAS is written; only then is the empty CXE name refused.
    EXPECT_EQ(CompileCxe(*store, "A.CAS", "").outcome, StoreOutcome::InvalidFile);
    EXPECT_FALSE(std::filesystem::exists("(UNTITLED).CXE"));

    const Bytes old(300, 0x55);
    write("BIG.CXE", old);
    fillEveryTrack(*store, MaxEvents);
    // BIG.CAS is saved before the size check fails. The bytecode is built in memory first, so
    // BIG.CXE has not been opened for writing by then.
    EXPECT_EQ(CompileCxe(*store, "BIG.CAS", "BIG.CXE").outcome, StoreOutcome::CxeTooLarge);
    EXPECT_EQ(read("BIG.CXE"), old);

    // An empty project compiles, so the next two refusals can only come from writing the CXE.
    clearProject(*store);
    std::filesystem::permissions("BIG.CXE", std::filesystem::perms::owner_read);
    EXPECT_EQ(CompileCxe(*store, "BIG.CAS", "BIG.CXE").outcome, StoreOutcome::InvalidFile);
    EXPECT_EQ(read("BIG.CXE"), old);
    EXPECT_EQ(CompileCxe(*store, "BIG.CAS", "NOFOLDER\\BIG.CXE").outcome,
              StoreOutcome::InvalidFile);

    // A project that cannot be saved is not compiled.
    std::filesystem::permissions("BIG.CAS", std::filesystem::perms::owner_read);
    // BIG.CAS exists from the calls above, and read-only it makes the save fail. NEW.CXE itself
    // could have been written, so its absence shows that the failed save stopped the compile.
    EXPECT_EQ(CompileCxe(*store, "BIG.CAS", "NEW.CXE").outcome, StoreOutcome::InvalidFile);
    EXPECT_FALSE(std::filesystem::exists("NEW.CXE"));
}

} // namespace
} // namespace music
