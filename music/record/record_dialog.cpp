// The recording dialog: choose sample, track, channel and options, try the piano, play the
// song, record a take (RECORD), take it back (UNDO).
#include <algorithm>
#include <string>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/dialog_values.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/edit/clipboard_undo.h"
#include "music/record/button_pointer.h"
#include "music/record/piano_draw.h"
#include "music/record/piano_handler.h"
#include "music/record/record_dialogs.h"
#include "music/state/cells.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

namespace {

// Items serve as focus values. Hit boxes carry the item plus 1, so that 0 can mean that the mouse
// is over none of them.
enum Item {
    KeyboardItem,
    RecordItem,
    PlaybackItem,
    UndoItem,
    StopItem,
    SampleItem,
    LoopItem,
    ReleaseItem,
    TrackItem,
    ChannelItem,
    CloseItem,
    ItemCount
};

// After the number come the top row, left column, bottom row and right column, both ends included.
// The boxes must match the places where recordDialogPainter writes the labels.
constexpr HitBox HitBoxes[] = {
    {KeyboardItem + 1, 7, 23, 10, 53},  {RecordItem + 1, 12, 23, 12, 32},
    {PlaybackItem + 1, 12, 34, 12, 45}, {UndoItem + 1, 12, 47, 12, 54},
    {StopItem + 1, 13, 34, 13, 41},     {SampleItem + 1, 15, 22, 15, 54},
    {LoopItem + 1, 16, 22, 16, 38},     {ReleaseItem + 1, 16, 39, 16, 54},
    {TrackItem + 1, 18, 26, 18, 35},    {ChannelItem + 1, 18, 40, 18, 51},
    {CloseItem + 1, 20, 32, 20, 43},
};

// The undo record holds the track number plus 1, so 0 marks an empty record: a take on track 2
// leaves 3 here.
bool undoRecorded(const Editor& editor) {
    return editor.store.undo.trackPlusOne != 0;
}

void firstPass(Editor& editor) {
    // UNDO in this dialog takes back the last take, never an edit from before it.
    editor.store.undo.trackPlusOne = 0;
    editor.store.undo.eventCount = 0;
    // Sample, track and channel start from the same text, so each track begins with its own sample
    // and channel number.
    const std::string track = currentTrackText(editor);
    for (int text : {SampleText, TrackText, ChannelText}) dialogText(editor, text) = track;
}

void close(Editor& editor) {
    // A looped note played on the piano would sound on after the dialog has gone.
    stopLiveVoices(editor);
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
}

void pointer(Editor& editor) {
    InputState& input = editor.input;
    const int hover = hitTest(HitBoxes, input.mouseRow, input.mouseColumn);
    // Without a click the result is -1, which matches no item.
    const int clicked = buttonPointer(editor, hover, CloseItem, editor.dialog.controls.phase) - 1;
    // These two act through Enter: focusedItem reads it later in the same pass for the item that
    // has the focus.
    if (clicked == RecordItem || clicked == UndoItem) input.key = kit::charKey(kit::EnterKey);
    // Only the brackets of the check box react, columns 35..37 here and 52..54 for the release
    // option; a click on the label leaves the option alone.
    if (clicked == LoopItem && inside(input.mouseColumn, 35, 37))
        editor.dialog.piano.loop = int16_t(!editor.dialog.piano.loop);
    if (clicked == ReleaseItem && inside(input.mouseColumn, 52, 54))
        editor.dialog.piano.release = int16_t(!editor.dialog.piano.release);
    // A press inside a field puts its cursor on the character under the mouse: column 34 in the
    // track field, which starts at 33, gives cursor 1.
    if (input.mouseButton == 1 && hover != 0) {
        const int item = hover - 1, column = input.mouseColumn;
        // PLAYBACK and STOP act on the press.
        if (item == PlaybackItem || item == StopItem) input.space = 1;
        if (item == SampleItem && inside(column, 33, 35))
            editor.dialog.piano.cursors[SampleText] = column - 33;
        if (item == TrackItem && inside(column, 33, 35))
            editor.dialog.piano.cursors[TrackText] = column - 33;
        if (item == ChannelItem && inside(column, 49, 51))
            editor.dialog.piano.cursors[ChannelText] = column - 49;
    }
    closeOnCloseItem(editor, CloseItem);
}

// Stopping first puts the playback back to tick 0, so the take is timed from the start of the
// song. The undo record has to be taken before the state changes, because from the next pass on
// the piano writes into the track and UNDO must find it as it was.
void startRecording(Editor& editor) {
    stopEverything(editor);
    editor.playback.playing = true;
    const int track = numberField(editor, TrackText);
    TakeUndo(editor.store, track);
    editor.store.modified = true;
    editor.shell.dialogState = RecordingInProgressState;
    // Moving the focus off RECORD keeps a later Enter or Space from starting another take while
    // the focus stays on the keyboard.
    editor.dialog.controls.focus = KeyboardItem;
    // The piano's record function writes to the track in the field but moves the cursor of
    // currentTrack, so the two must agree during a take.
    editor.store.currentTrack = track;
}

void focusedItem(Editor& editor) {
    const bool enter = kit::isChar(editor.input.key, kit::EnterKey);
    // Enter counts as press and release at once. RECORD waits for Space to come up because the
    // recording window takes a Space release as its stop; a start on the press would be ended by
    // its own release.
    const bool released = SpaceReleased(editor) || enter;
    const bool pressed = editor.input.space == 1 || enter;
    switch (editor.dialog.controls.focus) {
    case RecordItem:
        if (released) startRecording(editor);
        break;
    case PlaybackItem:
        // Playback restarts from tick 0 even when the song is already playing.
        if (pressed) {
            stopEverything(editor);
            editor.playback.playing = true;
        }
        break;
    case UndoItem:
        // With an empty undo record the button does nothing, in step with its grey label in the
        // painter.
        if (released && undoRecorded(editor)) Undo(editor.store);
        break;
    case StopItem:
        if (pressed) stopEverything(editor);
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
    case LoopItem:
        // A mouse click on the box has been dealt with in pointer, so what remains here is the
        // Space key.
        ToggleOnSpaceRelease(editor, editor.dialog.piano.loop);
        break;
    case ReleaseItem:
        ToggleOnSpaceRelease(editor, editor.dialog.piano.release);
        break;
    default:
        break;
    }
}

void drawField(Editor& editor, int text, int row, int column) {
    // The blanks keep the field three columns wide on its black ground when the text is shorter.
    WriteText(WorkPage, row, column, "   ", 10, 0);
    WriteText(WorkPage, row, column, dialogText(editor, text), 10, 0);
}

// The pointer comes first because its clicks become the Enter or Space that focusedItem reads. The
// piano runs before focusedItem, so a key struck in the pass that starts a take is not recorded;
// it is silenced by stopEverything and has to be struck again.
void openPass(Editor& editor) {
    pointer(editor);
    PianoHandler(editor);
    recordingFocusKeys(editor, ItemCount);
    focusedItem(editor);
}

} // namespace

void recordDialogHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

void recordDialogPainter(Editor& editor) {
    // The window goes down first, since everything after it is written on top.
    DrawDialogWindow(editor, 5, 21, 21, 55, {15, 1});
    DrawDialogTitle(5, 34, "RECORD", 15, 15, 1);
    WriteText(WorkPage, 12, 23, "< RECORD >", 12, 1);
    WriteText(WorkPage, 12, 34, "< PLAYBACK >", 10, 1);
    WriteText(WorkPage, 13, 34, "< STOP >", 14, 1);
    const bool keyboard = editor.dialog.controls.focus == KeyboardItem;
    // The keys turn bright, 15 instead of 7, while the keyboard has the focus; it has no entry in
    // the focus marks below.
    drawPiano({7, 1, keyboard ? 15 : 7, 0});
    if (undoRecorded(editor))
        WriteText(WorkPage, 12, 47, "< UNDO >", 15, 1);
    else
        WriteText(WorkPage, 12, 47, "< undo >", 8, 1);
    WriteText(WorkPage, 15, 25, "Sample:", 7, 1);
    WriteText(WorkPage, 16, 23, "Loop voice: [ ] Release VCE: [ ]", 7, 1);
    WriteText(WorkPage, 18, 22, "REC Track:        Channel:", 7, 1);
    WriteText(WorkPage, 20, 32, "< OK/CLOSE >", 7, 1);
    // The clamp keeps the index inside sampleNames whatever number the field holds: 3 shows slot
    // 2, and 0 shows slot 0.
    const int slot = std::clamp(numberField(editor, SampleText), 1, SampleSlots) - 1;
    const std::string& name = editor.store.sampleNames[size_t(slot)];
    // A name made of blanks counts as none, just like an empty one.
    const bool named = name.find_first_not_of(' ') != std::string::npos;
    WriteText(WorkPage, 15, 36, "---" + (named ? name : std::string("[ NONE ]")), 7, 1);
    drawField(editor, SampleText, 15, 33);
    drawField(editor, TrackText, 18, 33);
    drawField(editor, ChannelText, 18, 49);
    if (editor.dialog.piano.loop) WriteText(WorkPage, 16, 36, "X", 7, 1);
    if (editor.dialog.piano.release) WriteText(WorkPage, 16, 53, "X", 7, 1);

    // Row, first and last column of each mark. For the two options the mark covers the brackets,
    // not the label. The number fields are left out because they show a blinking cursor instead.
    static constexpr FocusMark Marks[] = {{RecordItem, 12, 23, 32}, {PlaybackItem, 12, 34, 45},
                                          {UndoItem, 12, 47, 54},   {StopItem, 13, 34, 41},
                                          {LoopItem, 16, 35, 37},   {ReleaseItem, 16, 52, 54},
                                          {CloseItem, 20, 32, 43}};
    const int focus = editor.dialog.controls.focus;
    markFocusedItem(focus, Marks);
    // The cursor column is the inverse of the subtraction in pointer, so the 33 and 49 used here
    // must stay equal to those there.
    if (focus == SampleItem)
        BlinkFieldCursor(editor, 15, 33 + editor.dialog.piano.cursors[SampleText], false);
    if (focus == TrackItem)
        BlinkFieldCursor(editor, 18, 33 + editor.dialog.piano.cursors[TrackText], false);
    if (focus == ChannelItem)
        BlinkFieldCursor(editor, 18, 49 + editor.dialog.piano.cursors[ChannelText], false);
    ShowPressedLook(editor, RecordItem + 1, 12, 23, 12, 32);
    ShowPressedLook(editor, PlaybackItem + 1, 12, 34, 12, 45);
    // The grey button gets no pressed look, as a press on it has no effect.
    if (undoRecorded(editor)) ShowPressedLook(editor, UndoItem + 1, 12, 47, 12, 54);
    ShowPressedLook(editor, StopItem + 1, 13, 34, 13, 41);
    ShowPressedLook(editor, CloseItem + 1, 20, 32, 20, 43);
}

} // namespace music
