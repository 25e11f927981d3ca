/*
 * Checks the notes of a step take on a bare track store, with no dialog around it. TakeUndo marks
 * the start, notes are appended, and the undo functions must take back those notes and nothing
 * older, and only on the track the record belongs to. The cases share a fixture that owns the
 * store.
 */
#include "music/record/step_notes.h"

#include <gtest/gtest.h>

#include <memory>

#include "music/edit/clipboard_undo.h"
#include "music/edit/edit_test_support.h"

namespace music {
namespace {

class StepNotes : public ::testing::Test {
  protected:
    // Must stay above store, which is bound to *owned: members are initialised in the order they
    // are declared.
    std::unique_ptr<TrackStore> owned = std::make_unique<TrackStore>();
    TrackStore& store = *owned;
    int count(int track) const { return store.tracks[size_t(track)].eventCount; }
};

TEST_F(StepNotes, AppendedAfterTheLastEventAndTakenBackOneByOne) {
    testing::addEvents(store, 2, {{500, PlayNote, 0, 0, 9, 0}});
    TakeUndo(store, 2);
    for (uint8_t note = 0; note < 3; ++note)
        ASSERT_TRUE(appendStepNote(store, 2, {uint32_t(note) * 64, PlayNote, 1, 1, note, 0}));
    ASSERT_EQ(count(2), 4);
    // Not sorted yet: the earlier notes follow the event at 500.
    EXPECT_EQ(eventTime(store, 2, 0), 500u);
    // Slot 3 holds the third note, 2 * 64.
    EXPECT_EQ(eventTime(store, 2, 3), 128u);

    uint32_t time = 0;
    ASSERT_TRUE(undoLastStepNote(store, 2, time));
    EXPECT_EQ(time, 128u);
    EXPECT_EQ(count(2), 3);
    EXPECT_TRUE(testing::slotIsZero(store, 2, 3));
    // After these two only the event at 500 is left.
    ASSERT_TRUE(undoLastStepNote(store, 2, time));
    ASSERT_TRUE(undoLastStepNote(store, 2, time));
    EXPECT_EQ(time, 0u);
    // The event from before the take stays.
    EXPECT_FALSE(undoLastStepNote(store, 2, time));
    EXPECT_EQ(count(2), 1);
}

TEST_F(StepNotes, UndoAllRestoresTheStartAndKeepsTheRecord) {
    testing::addEvents(store, 1, {{7, StopChannel, 3, 0, 0, 0}});
    TakeUndo(store, 1);
    appendStepNote(store, 1, {0, PlayNote, 0, 0, 1, 0});
    appendStepNote(store, 1, {1, PlayNote, 0, 0, 2, 0});
    ASSERT_TRUE(undoAllStepNotes(store, 1));
    EXPECT_EQ(count(1), 1);
    EXPECT_TRUE(testing::slotIsZero(store, 1, 1));
    EXPECT_EQ(store.undo.trackPlusOne, 2);
    // The count equals the record's again, so the take has no notes to undo.
    EXPECT_FALSE(undoAllStepNotes(store, 1));
    appendStepNote(store, 1, {3, PlayNote, 0, 0, 2, 0});
    EXPECT_TRUE(undoAllStepNotes(store, 1));
    EXPECT_EQ(count(1), 1);
}

TEST_F(StepNotes, UndoNeedsATakeOnTheSameTrack) {
    // The record holds trackPlusOne 4, while track 4 would need 5.
    TakeUndo(store, 3);
    appendStepNote(store, 4, {0, PlayNote, 0, 0, 1, 0});
    uint32_t time = 0;
    EXPECT_FALSE(stepTakeHasNotes(store, 4));
    EXPECT_FALSE(undoLastStepNote(store, 4, time));
    EXPECT_FALSE(undoAllStepNotes(store, 4));
    EXPECT_EQ(count(4), 1);
}

TEST_F(StepNotes, AFullTrackTakesNoNote) {
    testing::addNotes(store, 5, MaxEvents);
    EXPECT_FALSE(appendStepNote(store, 5, {0, PlayNote, 0, 0, 1, 0}));
    EXPECT_EQ(count(5), MaxEvents);
}

} // namespace
} // namespace music
