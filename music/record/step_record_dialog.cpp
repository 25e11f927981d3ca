// The step-recording dialog: REC/STOP, PLAYBACK, UNDO LAST, UNDO ALL, sample, track, channel,
// loop, insert time and increment.
#include <algorithm>
#include <string>
#include <tuple>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/dialog_values.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/dialogs/time_text.h"
#include "music/edit/clipboard_undo.h"
#include "music/edit/cursor_move.h"
#include "music/play/sequencer.h"
#include "music/record/button_pointer.h"
#include "music/record/piano_draw.h"
#include "music/record/piano_handler.h"
#include "music/record/step_notes.h"
#include "music/record/step_record_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The four buttons from RecordItem to UndoAllItem must stay next to each other, because pointer
// tests them as one range.
enum Item {
    KeyboardItem,
    RecordItem,
    PlaybackItem,
    UndoLastItem,
    UndoAllItem,
    SampleItem,
    TrackItem,
    ChannelItem,
    LoopItem,
    InsertTimeItem,
    IncrementItem,
    CloseItem,
    ItemCount
};
// Continues the numbering of PianoText, whose 0..2 are the sample, track and channel texts of the
// same dialog.
enum Text { InsertTimeText = 3, IncrementText = 4 };
// Shared by the time editor and the painter; the hit boxes below repeat the same numbers and have
// to move with them.
constexpr int TimeColumn = 42, InsertTimeRow = 16, IncrementRow = 18;
constexpr int ToLastSlot = 16384;

// As each box number is the item plus 1, a hit result of 0 is left to mean no item.
constexpr HitBox HitBoxes[] = {
    {KeyboardItem + 1, 7, 23, 10, 53},   {RecordItem + 1, 12, 24, 12, 35},
    {PlaybackItem + 1, 12, 40, 12, 51},  {UndoLastItem + 1, 13, 24, 13, 36},
    {UndoAllItem + 1, 13, 40, 13, 51},   {SampleItem + 1, 15, 23, 15, 35},
    {TrackItem + 1, 16, 23, 16, 35},     {ChannelItem + 1, 17, 23, 17, 35},
    {LoopItem + 1, 18, 23, 18, 38},      {InsertTimeItem + 1, 16, 42, 16, 50},
    {IncrementItem + 1, 18, 42, 18, 50}, {CloseItem + 1, 19, 32, 19, 43},
};

// The result indexes the store's tracks and is shifted by trackBit, so it must not be 0 or reach
// TrackCount, whatever the field holds.
int stepTrack(const Editor& editor) {
    return std::clamp(numberField(editor, TrackText), 1, TrackCount - 1);
}

bool stepOn(Editor& editor) {
    return editor.dialog.stepRecord.stepOn != 0;
}

// The selection follows the newest note: anchor where the cursor was, cursor on the last
// event.
void followLastEvent(Editor& editor, int track) {
    TrackViewRecord& view = editor.trackView.views[size_t(track)];
    // The anchor has to be saved before CursorMove overwrites the cursor; the other way round both
    // would end on the last event and the selection would not span the step.
    view.anchor = view.cursor;
    CursorMove(editor, track, ToLastSlot);
}

// Track 1 is bit 0, so track 3 gives 4 and track 16 gives 32768, the highest bit that fits. A
// track of 0 would shift by -1.
uint16_t trackBit(int track) {
    return uint16_t(1u << (track - 1));
}

// The track named at the end is sorted as ever, and so is every other one that took notes.
void endStepRecording(Editor& editor) {
    // Notes are appended without regard to time, and sorting waits until here. If a take put notes
    // on tracks 1 and 3 and ends with 2 in the field, the mask is 1 + 4 + 2 = 7 and these three
    // are sorted.
    const uint16_t tracks = editor.dialog.stepRecord.takeTracks | trackBit(stepTrack(editor));
    for (int track = 1; track < TrackCount; ++track)
        if (tracks & trackBit(track)) NormalizeTrack(editor.store, track);
    // The next take starts with an empty set, so tracks of an earlier one are not sorted again on
    // its account.
    editor.dialog.stepRecord.takeTracks = 0;
    stopLiveVoices(editor);
    editor.dialog.stepRecord.stepOn = 0;
}

void firstPass(Editor& editor) {
    const std::string track = currentTrackText(editor);
    // The three fields start with the same text, and both times start at zero. Until an increment
    // is entered, successive notes therefore land on the same time.
    for (int text : {SampleText, TrackText, ChannelText}) dialogText(editor, text) = track;
    dialogText(editor, InsertTimeText) = ZeroTime;
    dialogText(editor, IncrementText) = ZeroTime;
}

void close(Editor& editor) {
    // Closing while a take is on sorts it, as ending the take does, so no note stays out of
    // time order.
    if (stepOn(editor)) endStepRecording(editor);
    editor.shell.dialogState = MainScreenState;
    stopLiveVoices(editor);
    // The reset comes last because ending a take still reads the track field and the set of tracks
    // that took notes.
    ResetDialog(editor);
}

void pointer(Editor& editor) {
    InputState& input = editor.input;
    const int hover = hitTest(HitBoxes, input.mouseRow, input.mouseColumn);
    const int clicked = buttonPointer(editor, hover, CloseItem, editor.dialog.controls.phase);
    // Without a click the value tested is -1, outside the range. A clicked button becomes an
    // Enter, which recordPlayedNote or focusedItem consumes later in the pass.
    if (inside(clicked - 1, RecordItem, UndoAllItem)) input.key = kit::charKey(kit::EnterKey);
    const int item = hover - 1, column = input.mouseColumn;
    // The three number fields share columns 33..35, so one column test serves them all; column 35
    // puts the cursor on the third character.
    if (input.mouseButton == 1 && hover != 0 && inside(column, 33, 35)) {
        if (item == SampleItem) editor.dialog.piano.cursors[SampleText] = int16_t(column - 33);
        if (item == TrackItem) editor.dialog.piano.cursors[TrackText] = int16_t(column - 33);
        if (item == ChannelItem) editor.dialog.piano.cursors[ChannelText] = int16_t(column - 33);
    }
    closeOnCloseItem(editor, CloseItem);
}

// Runs in every pass of a take, with or without a note: it appends the note, moves the insert time
// on and then decides whether the take ends.
void recordPlayedNote(Editor& editor, int note) {
    const int track = stepTrack(editor);
    TrackStore& store = editor.store;
    store.currentTrack = track;
    std::string& insertTime = dialogText(editor, InsertTimeText);
    // A note of 0 means that no key was struck in this pass. The stored sample, channel and note
    // count from 0, hence the subtractions.
    if (note != 0 && store.tracks[size_t(track)].eventCount < MaxEvents) {
        const uint32_t time = ParseTime(store, insertTime);
        appendStepNote(store, track,
                       {time, PlayNote, uint8_t(numberField(editor, SampleText) - 1),
                        uint8_t(numberField(editor, ChannelText) - 1), uint8_t(note - 1),
                        uint8_t(editor.dialog.piano.loop)});
        // The track is remembered because its field may name another one by the time the take
        // ends.
        editor.dialog.stepRecord.takeTracks |= trackBit(track);
        // With the insert time at 96 and an increment of 24 the next note goes to 120. A zero
        // increment leaves the time where it is, so the notes pile up into a chord.
        insertTime = FormatTime(store, time + ParseTime(store, dialogText(editor, IncrementText)));
        followLastEvent(editor, track);
    }
    // With the focus on any other item, Enter, Esc and Space belong to that item and the take goes
    // on.
    const int focus = editor.dialog.controls.focus;
    if (focus != KeyboardItem && focus != RecordItem) return;
    std::string& key = editor.input.key;
    // A full track ends the take.
    if (store.tracks[size_t(track)].eventCount >= MaxEvents) key = kit::charKey(kit::EnterKey);
    if (kit::isChar(key, kit::EnterKey) || kit::isChar(key, kit::EscapeKey) ||
        SpaceReleased(editor)) {
        // Both inputs are consumed because focusedItem runs later in the same pass: with the focus
        // on REC/STOP it would take the same Enter or Space for the start of a new take.
        key.clear();
        editor.input.space = 0;
        endStepRecording(editor);
    }
}

void undoLast(Editor& editor) {
    const int track = stepTrack(editor);
    uint32_t time = 0;
    // Nothing is touched when the take has no notes left or the track field names a track other
    // than the one in the undo record.
    if (!undoLastStepNote(editor.store, track, time)) return;
    followLastEvent(editor, track);
    // The next note goes where the removed one was.
    dialogText(editor, InsertTimeText) = FormatTime(editor.store, time);
}

void undoAll(Editor& editor) {
    const int track = stepTrack(editor);
    // Unlike undoLast, the insert time stays where it is.
    if (undoAllStepNotes(editor.store, track)) followLastEvent(editor, track);
}

void focusedItem(Editor& editor) {
    const bool enter = kit::isChar(editor.input.key, kit::EnterKey);
    const bool released = SpaceReleased(editor) || enter;
    const bool pressed = editor.input.space == 1 || enter;
    switch (editor.dialog.controls.focus) {
    case RecordItem:
        // Starts a take. Ending one with the same button is done earlier in the pass by
        // recordPlayedNote, which clears the key before it gets here.
        if (!released) break;
        stopEverything(editor);
        // The event count saved here is the floor for both undo buttons: a track with 10 events
        // that takes 3 notes can give back those 3 and stops at 10.
        TakeUndo(editor.store, stepTrack(editor));
        editor.store.modified = true;
        editor.dialog.stepRecord.stepOn = 1;
        editor.dialog.controls.focus = KeyboardItem;
        break;
    case PlaybackItem:
        // Playback is locked while a take is on. Otherwise the button works as a switch: a second
        // press stops the song, and StopPlayback takes it back to the start.
        if (!pressed || stepOn(editor)) break;
        stopLiveVoices(editor);
        editor.playback.playing = !editor.playback.playing;
        if (!editor.playback.playing) StopPlayback(editor.playback);
        break;
    case UndoLastItem:
        if (released) undoLast(editor);
        break;
    case UndoAllItem:
        if (released) undoAll(editor);
        break;
    case SampleItem:
        editPianoField(editor, SampleText);
        break;
    case TrackItem:
        editPianoField(editor, TrackText);
        break;
    case ChannelItem:
        editPianoField(editor, ChannelText);
        break;
    case LoopItem: {
        const InputState& input = editor.input;
        // The test asks for Space itself, so Enter does not toggle the loop. The mouse release is
        // handled here rather than in pointer and counts only while this item has the focus.
        if (SpaceReleased(editor) ||
            (input.mouseButton == -1 && input.mouseRow == 18 && inside(input.mouseColumn, 36, 38)))
            editor.dialog.piano.loop = int16_t(!editor.dialog.piano.loop);
        break;
    }
    case InsertTimeItem:
        // The text is parsed again at each strike, so editing it during a take decides where the
        // next note goes.
        EditTime(editor, dialogText(editor, InsertTimeText),
                 editor.dialog.stepRecord.insertTimeCursor, TimeColumn, InsertTimeRow);
        break;
    case IncrementItem:
        EditTime(editor, dialogText(editor, IncrementText),
                 editor.dialog.stepRecord.incrementCursor, TimeColumn, IncrementRow);
        break;
    default:
        break;
    }
}

bool takeHasNotes(Editor& editor) {
    return stepTakeHasNotes(editor.store, stepTrack(editor));
}

// PianoHandler writes events by itself only in the real-time recording state, so here its return
// value is passed on to be appended. That happens before focusedItem, so a key struck in the pass
// that starts a take sounds but is not stored.
void openPass(Editor& editor) {
    pointer(editor);
    const int note = PianoHandler(editor);
    if (stepOn(editor)) recordPlayedNote(editor, note);
    recordingFocusKeys(editor, ItemCount);
    focusedItem(editor);
}

} // namespace

void stepRecordHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

void stepRecordPainter(Editor& editor) {
    DrawDialogWindow(editor, 5, 22, 20, 54, {15, 9, 1, 1, '\xDB'});
    WriteText(WorkPage, 5, 32, " STEP RECORD ", 15, 9);
    const int focus = editor.dialog.controls.focus;
    drawPiano({7, 1, focus == KeyboardItem ? 15 : 7, 0});
    const bool on = stepOn(editor);
    // While a take is on, the button turns into a solid block for counts 28..31 of every 32 and
    // shows its label for the rest.
    if (on && editor.dialog.frameCounter % 32 > 27)
        WriteText(WorkPage, 12, 24, std::string(12, '\xDB'), 12, 7);
    else
        WriteText(WorkPage, 12, 24, "< REC/STOP >", 7, 4);
    for (const auto& [row, column, text] :
         {std::tuple{15, 25, "Sample:"}, std::tuple{16, 26, "Track:"},
          std::tuple{17, 24, "Channel:"}, std::tuple{15, 40, "Time Insert:"},
          std::tuple{17, 43, "Time Inc:"}, std::tuple{18, 24, "Loop Voice: [ ]"},
          std::tuple{19, 32, "< OK/CLOSE >"}})
        WriteText(WorkPage, row, column, text, 7, 1);
    // The dimmed label goes with the lock in focusedItem, which ignores the button during a take.
    if (on)
        WriteText(WorkPage, 12, 40, "< playback >", 2, 0);
    else
        WriteText(WorkPage, 12, 40, "< PLAYBACK >", 10, 1);
    // Worked out once for the labels and the pressed looks below, so a grey button is not shown as
    // pressed. It turns false as soon as the track field names a different track.
    const bool undoable = takeHasNotes(editor);
    WriteText(WorkPage, 13, 24, undoable ? "< UNDO LAST >" : "< undo last >", undoable ? 15 : 8, 0);
    WriteText(WorkPage, 13, 40, undoable ? "< UNDO ALL >" : "< undo all >", undoable ? 15 : 8, 0);
    WriteText(WorkPage, 15, 33, dialogText(editor, SampleText), 10, 0);
    WriteText(WorkPage, 16, 33, dialogText(editor, TrackText), 10, 0);
    WriteText(WorkPage, 17, 33, dialogText(editor, ChannelText), 10, 0);
    WriteText(WorkPage, InsertTimeRow, TimeColumn, dialogText(editor, InsertTimeText), 10, 0);
    WriteText(WorkPage, IncrementRow, TimeColumn, dialogText(editor, IncrementText), 10, 0);
    if (editor.dialog.piano.loop) WriteText(WorkPage, 18, 37, "X", 7, 1);

    // The keyboard shows its focus by colour and the text fields by a blinking cursor, so neither
    // is listed here.
    static constexpr FocusMark Marks[] = {{RecordItem, 12, 24, 35},   {PlaybackItem, 12, 40, 51},
                                          {UndoLastItem, 13, 24, 36}, {UndoAllItem, 13, 40, 51},
                                          {LoopItem, 18, 36, 38},     {CloseItem, 19, 32, 43}};
    markFocusedItem(focus, Marks);
    if (focus == SampleItem)
        BlinkFieldCursor(editor, 15, 33 + editor.dialog.piano.cursors[SampleText], false);
    if (focus == TrackItem)
        BlinkFieldCursor(editor, 16, 33 + editor.dialog.piano.cursors[TrackText], false);
    if (focus == ChannelItem)
        BlinkFieldCursor(editor, 17, 33 + editor.dialog.piano.cursors[ChannelText], false);
    // The time cursor is an offset into the text, added to the column where that text was written
    // above.
    if (focus == InsertTimeItem)
        BlinkFieldCursor(editor, InsertTimeRow,
                         TimeColumn + editor.dialog.stepRecord.insertTimeCursor, false);
    if (focus == IncrementItem)
        BlinkFieldCursor(editor, IncrementRow,
                         TimeColumn + editor.dialog.stepRecord.incrementCursor, false);
    ShowPressedLook(editor, RecordItem + 1, 12, 23, 12, 35);
    // Pressed looks follow the same conditions as the actions, so a locked or empty button does
    // not react to the eye either.
    if (!on) ShowPressedLook(editor, PlaybackItem + 1, 12, 37, 12, 51);
    if (undoable) {
        ShowPressedLook(editor, UndoLastItem + 1, 13, 23, 13, 36);
        ShowPressedLook(editor, UndoAllItem + 1, 13, 37, 13, 51);
    }
    ShowPressedLook(editor, CloseItem + 1, 19, 32, 19, 43);
}

} // namespace music
