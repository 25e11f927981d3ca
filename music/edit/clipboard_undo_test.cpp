/*
 * Runs copy, delete, undo and paste on a fresh editor and reads the outcome back from event bytes,
 * times, counts and the undo and clipboard records. The tests pin down the rules these operations
 * share: slots past a track's end are zero, the undo record stores its track plus one so that 0
 * can mean no record, and indices beyond the last event are held to it.
 */
#include "music/edit/clipboard_undo.h"

#include <gtest/gtest.h>

#include "music/edit/edit_test_support.h"

namespace music {
namespace {

using testing::addEvents;
using testing::addNotes;
using testing::makeEditor;
using testing::slotIsZero;

TEST(CopySelection, CopiesInTrackOrderWhicheverEndTheCursorIs) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addNotes(store, 2, 10);
    CopySelection(store, 2, 7, 4); // cursor below the anchor
    ASSERT_EQ(store.clipboard.clipCount, 4);
    EXPECT_EQ(store.clipboard.clipSource, 2);
    for (int i = 0; i < 4; ++i) {
        TrackEvent event;
        readEventBytes(store.clipboard.page.data() + i * EventSize, event);
        // The note's first operand equals its index in the source track, so 4, 5, 6, 7 proves both
        // the range and its order.
        EXPECT_EQ(event.a, 4 + i);
    }
    // Copying alters no track, so it must neither replace the undo record nor mark the project as
    // modified.
    EXPECT_EQ(store.undo.trackPlusOne, 0);
    EXPECT_FALSE(store.modified);
}

TEST(DeleteRange, DeletingTheLastEventLeavesAnEmptyTrackWithAZeroSlot) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addNotes(store, 1, 1);
    DeleteRange(store, 1, 0, 0);
    EXPECT_EQ(store.tracks[1].eventCount, 0);
    EXPECT_TRUE(slotIsZero(store, 1, 0));
    EXPECT_TRUE(store.modified);
    // Track 1 is recorded as 2, and the saved count is the one from before the deletion.
    EXPECT_EQ(store.undo.trackPlusOne, 2);
    EXPECT_EQ(store.undo.eventCount, 1);
}

TEST(DeleteRange, MiddleRangeMovesTheRestDownAndZeroesTheFreedSlots) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addNotes(store, 3, 10);
    DeleteRange(store, 3, 5, 3);
    ASSERT_EQ(store.tracks[3].eventCount, 7);
    const int expected[] = {0, 1, 2, 6, 7, 8, 9};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(eventByte(store, 3, i, 4), expected[i]) << i;
    // Slots 7 to 9 are freed by the move; slot 10 is the first one after the old end and has to be
    // zero as well.
    for (int i = 7; i <= 10; ++i) EXPECT_TRUE(slotIsZero(store, 3, i)) << i;
}

TEST(DeleteRange, AFullTrackLosesItsLastEventsWithoutTouchingOutsideThePage) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addNotes(store, 4, MaxEvents, 1);
    // With all slots in use there is no slot after the last event, so the zeroing has to stop at
    // MaxEvents instead of one further.
    DeleteRange(store, 4, MaxEvents - 1, MaxEvents - 3);
    EXPECT_EQ(store.tracks[4].eventCount, MaxEvents - 3);
    for (int i = MaxEvents - 3; i < MaxEvents; ++i) EXPECT_TRUE(slotIsZero(store, 4, i));
}

TEST(DeleteRange, ASelectionPastTheEndStopsAtTheLastEvent) {
    // An undo can leave the view's indices beyond a shorter track.
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addNotes(store, 1, 5);
    // Five events end at index 4, so 3..7 becomes 3..4: two events go and three stay.
    DeleteRange(store, 1, 3, 7);
    ASSERT_EQ(store.tracks[1].eventCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(eventByte(store, 1, i, 4), i);
    EXPECT_TRUE(slotIsZero(store, 1, 3));
}

TEST(DeleteRange, OnTheMasterTrackRenumbersTheMeasureBreaks) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addEvents(store, MasterTrack,
              {{0, MeasureBreak, 0}, {256, MeasureBreak, 1}, {512, MeasureBreak, 2}});
    DeleteRange(store, MasterTrack, 0, 0);
    ASSERT_EQ(store.tracks[MasterTrack].eventCount, 2);
    // The remaining breaks carried 1 and 2; normalizing the master track numbers them 0 and 1.
    EXPECT_EQ(eventByte(store, MasterTrack, 0, 4), 0);
    EXPECT_EQ(eventByte(store, MasterTrack, 1, 4), 1);
    EXPECT_EQ(store.measureCount, 2);
}

TEST(Undo, AfterAPasteRestoresTheDestinationAndASecondUndoDoesNothing) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addNotes(store, 1, 3);
    addNotes(store, 5, 2, 100);
    CopySelection(store, 1, 0, 2);
    PasteInto(*editor, 5, false, "00000:000");
    ASSERT_EQ(store.tracks[5].eventCount, 5);
    EXPECT_EQ(store.currentTrack, 5);
    // Kept so that the pasted state can be planted again below, where an undo that still copied
    // its record would bring the count back to 2.
    const TrackPage before = store.tracks[5].page;

    Undo(store);
    EXPECT_EQ(store.tracks[5].eventCount, 2);
    EXPECT_EQ(eventTime(store, 5, 1), 100u);
    EXPECT_TRUE(slotIsZero(store, 5, 2));
    EXPECT_EQ(store.undo.trackPlusOne, 0);

    store.tracks[5].page = before; // a second undo must not bring anything back
    store.tracks[5].eventCount = 5;
    Undo(store);
    EXPECT_EQ(store.tracks[5].eventCount, 5);
}

TEST(Undo, RestoresTheTrackThatChangedNotTheCurrentOne) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addNotes(store, 2, 4);
    addNotes(store, 7, 6);
    DeleteRange(store, 2, 0, 1);
    // The undo record, not the current track, must decide where the page goes back.
    store.currentTrack = 7;
    Undo(store);
    EXPECT_EQ(store.tracks[2].eventCount, 4);
    EXPECT_EQ(eventByte(store, 2, 0, 4), 0);
    EXPECT_EQ(store.tracks[7].eventCount, 6);
}

TEST(PasteInto, KeepTimingSortsTheEventsBetweenTheDestinations) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addEvents(store, 1, {{10, PlayNote, 1}, {20, PlayNote, 2}, {30, PlayNote, 3}});
    addEvents(store, 2, {{0, StopChannel, 0}, {25, StopChannel, 0}});
    CopySelection(store, 1, 0, 2);
    // With changeStart false the start text has no effect, so the copied events keep 10, 20 and
    // 30.
    PasteInto(*editor, 2, false, "00002:000");
    ASSERT_EQ(store.tracks[2].eventCount, 5);
    const uint32_t times[] = {0, 10, 20, 25, 30};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(eventTime(store, 2, i), times[i]) << i;
    EXPECT_EQ(store.clipboard.clipCount, 3); // a paste leaves the clipboard
}

TEST(PasteInto, ChangeTimingMovesTheBlockToTheStartKeepingItsSpacing) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addEvents(store, 1, {{700, PlayNote, 1}, {900, PlayNote, 2}});
    CopySelection(store, 1, 0, 1);
    // Measure 2 is tick 512 here, so the block shifts by 512 - 700 = -188 and 900 becomes 712.
    PasteInto(*editor, 3, true, "00002:000");
    ASSERT_EQ(store.tracks[3].eventCount, 2);
    EXPECT_EQ(eventTime(store, 3, 0), 512u);
    EXPECT_EQ(eventTime(store, 3, 1), 712u);
    EXPECT_TRUE(store.modified);
}

TEST(PasteInto, TimesPastTheLastShownTimeStopThere) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    store.tickSignature = 12;
    addEvents(store, 1, {{0, PlayNote, 1}, {500, PlayNote, 2}});
    CopySelection(store, 1, 0, 1);
    // The start is 12 x 65535 = 786420. The second event would land at 786920 and is held to
    // 786431.
    PasteInto(*editor, 2, true, "65535:000");
    EXPECT_EQ(eventTime(store, 2, 0), 12u * 65535);
    EXPECT_EQ(eventTime(store, 2, 1), 12u * 65536 - 1);
}

TEST(PasteInto, MoreThan8000EventsShowsTheMessageAndLeavesTheTrack) {
    auto editor = makeEditor();
    TrackStore& store = editor->store;
    addNotes(store, 1, 100);
    addNotes(store, 6, 7950, 1);
    CopySelection(store, 1, 0, 99);
    const TrackPage before = store.tracks[6].page;
    // 7950 + 100 is 8050, so the paste is refused before any event is copied.
    PasteInto(*editor, 6, false, "00000:000");
    EXPECT_EQ(editor->shell.dialogState, TrackFullMessage);
    EXPECT_EQ(store.tracks[6].eventCount, 7950);
    EXPECT_TRUE(store.tracks[6].page == before);
    // The destination becomes current only once the room check has passed.
    EXPECT_EQ(store.currentTrack, 1);
    EXPECT_EQ(store.undo.trackPlusOne, 7); // only the undo record and Modified change
    EXPECT_TRUE(store.modified);
}

} // namespace
} // namespace music
