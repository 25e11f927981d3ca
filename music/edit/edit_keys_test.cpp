/*
 * Runs editingKeys on a fresh editor, with a recording function in place of the sound player. A
 * test sets the current track first, fills it with events, then calls type(), which stores the
 * selection and key in that track's view and runs one pass. Results are read back as raw event
 * bytes, as the store's modified flag and as the logged previews. The table-driven tests call
 * SetUp again for each case, so no case sees the state of the one before.
 */
#include "music/edit/edit_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "music/edit/edit_test_support.h"

namespace music {
namespace {

using testing::addEvents;
using testing::addNotes;
using testing::makeEditor;

struct PlayCall {
    int slot, voice, frequency, loop;
};
// Kept outside the fixture because logPlay is a free function and cannot reach the fixture's
// members; SetUp has to empty it.
std::vector<PlayCall> played;
void logPlay(int slot, int voice, int frequency, int loop) {
    played.push_back({slot, voice, frequency, loop});
}

class EditKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        played.clear();
        editor = makeEditor();
        editor->pitchTable = buildPitchTable();
        editor->playback.sound.playSound = logPlay;
    }
    // Selects cursor..anchor of the current track and types the key.
    void type(const std::string& key, int cursor, int anchor) {
        // The selection belongs to the track's own view, so currentTrack must be set before type()
        // is called.
        TrackViewRecord& view = editor->trackView.views[size_t(editor->store.currentTrack)];
        view.cursor = cursor;
        view.anchor = anchor;
        editor->input.key = key;
        editingKeys(*editor);
    }
    // Byte 3 is the event's kind, and bytes 4 to 7 are its operands a, b, c and d.
    uint8_t byteOf(int index, int byte) const {
        return eventByte(editor->store, editor->store.currentTrack, index, byte);
    }
    std::unique_ptr<Editor> editor;
};

TEST_F(EditKeys, WhichKeysAreEditKeys) {
    for (const char* key :
         {"1", "0", "[", "]", "\\", "-", "=", "/", "*", "`", "'", "a", "Z", ",", ".", ";"})
        EXPECT_TRUE(isEditKey(key)) << key;
    // The last key is two characters long with a leading zero. It is put together from parts
    // because a plain literal would end at the zero.
    for (const std::string& key : {std::string(), std::string("\r"), std::string("+"),
                                   std::string("{"), std::string(1, '\0') + char(72)})
        EXPECT_FALSE(isEditKey(key)) << key;
}

TEST_F(EditKeys, TakeTheUndoSnapshotFirstEvenWhenNothingChanges) {
    addEvents(editor->store, 1, {{0, StopChannel, 0}});
    editor->store.currentTrack = 1;
    type("q", 0, 0); // no key of a stop event
    // The snapshot holds the track number plus one, so track 1 gives 2. It is taken and the key is
    // used up although no event byte changes and modified stays false.
    EXPECT_EQ(editor->store.undo.trackPlusOne, 2);
    EXPECT_FALSE(editor->store.modified);
    EXPECT_TRUE(editor->input.key.empty());
    EXPECT_EQ(byteOf(0, 3), StopChannel);
}

struct TimeCase {
    const char* key;
    uint32_t before;
    int tickSignature;
    uint32_t after;
};

// Steps that would pass an end stop at it: 100 goes down to 0, and the highest time is 256 * 65536
// - 1 = 16777215. Key 6 moves by the tick signature, so with 12 the time 10 becomes 22.
TEST_F(EditKeys, TimeKeysStepAndClampTheCursorEvent) {
    const TimeCase cases[] = {
        {"1", 100, 256, 0},                             // down to the start
        {"2", 256 * 65536 - 300, 256, 256 * 65536 - 1}, // up to the last shown time
        {"3", 5000, 256, 5000 - 4096},
        {"6", 10, 12, 22},
        {"7", 40, 256, 24},
        {"0", 40, 256, 41},
        {"9", 0, 256, 0},
    };
    for (const TimeCase& c : cases) {
        SetUp();
        editor->store.tickSignature = c.tickSignature;
        editor->store.currentTrack = 2;
        addEvents(editor->store, 2, {{c.before, PlayNote, 0, 0, 0, 0}});
        type(c.key, 0, 0);
        EXPECT_EQ(eventTime(editor->store, 2, 0), c.after) << c.key;
        // Holds for key 9 at time 0 too: a time key marks the store as modified even when the time
        // stays the same, unlike a volume key at its limit.
        EXPECT_TRUE(editor->store.modified);
    }
}

TEST_F(EditKeys, ATimeKeyThatPassesNeighboursSortsAndTheCursorIndexStays) {
    editor->store.currentTrack = 1;
    addEvents(editor->store, 1,
              {{0, PlayNote, 0}, {10, PlayNote, 1}, {20, PlayNote, 2}, {30, PlayNote, 3}});
    type("8", 1, 1); // event 1 moves from 10 to 26
    // Operand A tags the events. 10 + 16 = 26 passes the event at 20 but not the one at 30, so the
    // tags read 0, 2, 1, 3.
    const uint8_t order[] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(byteOf(i, 4), order[i]) << i;
    EXPECT_EQ(editor->trackView.views[1].cursor, 1); // now on the event that took index 1
}

// Notes run from 0 to 30 and samples from 0 to 15, and both wrap: note 0 steps down to 30, note 30
// up to 0, sample 0 down to 15 and sample 15 up to 0.
TEST_F(EditKeys, NoteKeysWrapAndPreviewTheCursorEvent) {
    editor->store.currentTrack = 3;
    addEvents(editor->store, 3, {{0, PlayNote, 0, 4, 0, 1}, {5, PlayNote, 15, 4, 30, 0}});
    type("/", 0, 0);
    EXPECT_EQ(byteOf(0, 6), 30);
    type("*", 1, 1);
    EXPECT_EQ(byteOf(1, 6), 0);
    type("[", 0, 0);
    EXPECT_EQ(byteOf(0, 4), 15);
    type("]", 1, 1);
    EXPECT_EQ(byteOf(1, 4), 0);
    type("=", 0, 1);
    EXPECT_EQ(byteOf(0, 5), 5);
    EXPECT_EQ(byteOf(1, 5), 5);
    type("`", 0, 0);
    EXPECT_EQ(byteOf(0, 7), 0);
    // Six keys give six previews, so "=" over two selected events plays only once.
    ASSERT_EQ(played.size(), 6u);
    // The last preview: slot 16, voice 6, note 30's rate, not looping.
    EXPECT_EQ(played.back().slot, 16);
    // The player counts from 1: event 0 now has sample 15 and channel 5, which are sent as slot 16
    // and voice 6.
    EXPECT_EQ(played.back().voice, 6);
    EXPECT_EQ(played.back().frequency, 31183);
    EXPECT_EQ(played.back().loop, 0);
}

TEST_F(EditKeys, APianoKeySetsTheNoteOfEverySelectedEventWhateverItsKind) {
    editor->store.currentTrack = 1;
    addEvents(editor->store, 1,
              {{0, PlayNote, 0, 0, 5, 0}, {1, StopChannel, 0, 0, 0, 0}, {2, PlayNote, 0, 0, 7}});
    type("Z", 0, 2); // upper case plays the same key
    // The stop event in the middle gets note 22 in its operand C as well, because only the cursor
    // event's kind is looked at.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(byteOf(i, 6), 22) << i;
    EXPECT_TRUE(editor->store.modified);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].frequency, editor->pitchTable[22]);
}

TEST_F(EditKeys, TheCursorEventsKindChoosesWhatTheKeyDoes) {
    editor->store.currentTrack = 1;
    addEvents(editor->store, 1, {{0, StopChannel, 2, 0, 0, 0}, {1, PlayNote, 0, 0, 5, 0}});
    type("a", 0, 1); // a piano key, but the cursor is on a stop event
    EXPECT_EQ(byteOf(1, 6), 5);
    type("-", 0, 1); // channel down on both, in operand A
    EXPECT_EQ(byteOf(0, 4), 1);
    // In the note event operand A is the sample, not the channel, so the same step takes sample 0
    // round to 15.
    EXPECT_EQ(byteOf(1, 4), 15);
    EXPECT_TRUE(played.empty());
}

struct ClampCase {
    uint8_t kind;
    const char* key;
    uint8_t b5, b6;         // before
    uint8_t after5, after6; // after
    bool modified;
};

// A pitch bend holds its rate as c * 256 + b, so 0x15 and 0x89 give 5376 + 137 = 5513, and the
// upper limit 31183 is 0x79 and 0xCF. A key that finds the value already at its limit must leave
// modified false.
TEST_F(EditKeys, VolumeAndPitchKeysClamp) {
    const ClampCase cases[] = {
        {ChannelVolume, "q", 5, 0, 0, 0, true},          {ChannelVolume, "W", 60, 0, 63, 0, true},
        {ChannelVolume, "r", 63, 0, 63, 0, false},       {ChannelVolume, "e", 10, 0, 9, 0, true},
        {PitchBend, "t", 0x89, 0x15, 0x89, 0x15, false}, // 5513 is the lowest rate
        {PitchBend, "w", 0x00, 0x79, 0xCF, 0x79, true},  // 30976 + 256 stops at 31183
        {PitchBend, "Y", 0x00, 0x56, 0x01, 0x56, true},
    };
    for (const ClampCase& c : cases) {
        SetUp();
        editor->store.currentTrack = 4;
        addEvents(editor->store, 4, {{0, c.kind, 0, c.b5, c.b6, 0}});
        type(c.key, 0, 0);
        EXPECT_EQ(byteOf(0, 5), c.after5) << int(c.kind) << c.key;
        EXPECT_EQ(byteOf(0, 6), c.after6) << int(c.kind) << c.key;
        EXPECT_EQ(editor->store.modified, c.modified) << int(c.kind) << c.key;
    }
}

TEST_F(EditKeys, BackquoteOnAMasterSelectionFollowsTheCursorEventsKind) {
    editor->store.currentTrack = MasterTrack;
    addEvents(editor->store, MasterTrack,
              {{0, SubLoopVal, 3}, {1, MovLoopVal, 4}, {2, StopMusic}, {3, IfEqualGoto, 1, 2}});
    type("`", 0, 2);
    // SUB steps round to INC, and each selected event takes that new kind, even the StopMusic.
    // Event 3 lies outside the selection and keeps its kind.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(byteOf(i, 3), IncLoopVal) << i;
    EXPECT_EQ(byteOf(3, 3), IfEqualGoto);
    type("`", 3, 3);
    EXPECT_EQ(byteOf(3, 3), IfLessGoto);
    type("`", 2, 2); // INC -> DEC
    EXPECT_EQ(byteOf(2, 3), DecLoopVal);
}

TEST_F(EditKeys, MasterOperandKeysWrapOrClampByKind) {
    struct MasterCase {
        uint8_t kind;
        const char* key;
        uint8_t a, b;
        uint8_t afterA, afterB;
    } const cases[] = {
        {MovLoopVal, "q", 5, 0, 245, 0},   // -16 wraps
        {AddLoopVal, "r", 255, 0, 0, 0},   // +1 wraps
        {SetAllVolume, "w", 60, 0, 63, 0}, // volume clamps
        {SetAllVolume, "Q", 5, 0, 0, 0},    {GotoMeasure, "W", 250, 0, 10, 0},
        {IfLessGoto, "e", 0, 7, 255, 7},    {IfGreaterGoto, "t", 0, 7, 0, 247},
        {IfGreaterGoto, "I", 0, 255, 0, 0}, {MeasureBreak, "q", 3, 0, 3, 0}, // no keys
    };
    for (const MasterCase& c : cases) {
        SetUp();
        editor->store.currentTrack = MasterTrack;
        addEvents(editor->store, MasterTrack, {{0, c.kind, c.a, c.b}});
        type(c.key, 0, 0);
        EXPECT_EQ(byteOf(0, 4), c.afterA) << int(c.kind) << c.key;
        EXPECT_EQ(byteOf(0, 5), c.afterB) << int(c.kind) << c.key;
        EXPECT_TRUE(played.empty());
    }
}

TEST_F(EditKeys, ASelectionLeftPastTheEndByAnUndoWritesNoEmptySlot) {
    editor->store.currentTrack = 1;
    addNotes(editor->store, 1, 3);
    type("a", 1, 9);
    // Three events fill slots 0 to 2, so a selection of 1 to 9 has to end at slot 2 and leave slot
    // 3 zero.
    EXPECT_EQ(byteOf(2, 6), 11);
    EXPECT_TRUE(testing::slotIsZero(editor->store, 1, 3));
    editor->trackView.views[1] = {0, 0, 0};
    // Only the count is cleared and the old bytes stay. If the key were applied to slot 0 after
    // all, its time would read 1.
    editor->store.tracks[1].eventCount = 0;
    type("0", 5, 5); // an empty track has no event to move
    EXPECT_EQ(eventTime(editor->store, 1, 0), 0u);
}

} // namespace
} // namespace music
