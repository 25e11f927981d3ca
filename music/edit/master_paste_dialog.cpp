// The master paste dialog (MasterPasteDialog): the block always moves to the start time given.
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/dialogs/time_text.h"
#include "music/edit/clipboard_undo.h"
#include "music/edit/paste_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int FieldItem = 0, OkItem = 1, CancelItem = 2, ItemCount = 3;
constexpr int ButtonRow = 11;
constexpr int FieldRow = 9, FieldColumn = 40, FieldLength = 9;
constexpr int OkLeft = 28, OkRight = 35, CancelLeft = 38, CancelRight = 47;

// Clears the key so that the one which opened the dialog is not also typed into the field. The
// start time offered is that of the last master event, or 0 on an empty track, where index count -
// 1 would be -1.
void firstPass(Editor& editor) {
    const TrackStore& store = editor.store;
    editor.input.key.clear();
    const int count = store.tracks[MasterTrack].eventCount;
    editor.dialog.dialogTexts[0] =
        FormatTime(store, count > 0 ? eventTime(store, MasterTrack, count - 1) : 0);
}

// Focus and start time are copied out before ResetDialog. The paste comes last because it may open
// the message state, which setting MainScreenState afterwards would undo.
void close(Editor& editor) {
    const int focus = editor.dialog.controls.focus;
    const std::string start = editor.dialog.dialogTexts[0];
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
    // Focus on the field pastes just as OK does; only CANCEL drops the block.
    if (focus != CancelItem) PasteInto(editor, MasterTrack, true, start);
}

// The field, OK and CANCEL, by item (from 1).
constexpr HitBox Controls[] = {
    {1, FieldRow, FieldColumn, FieldRow, FieldColumn + FieldLength - 1},
    {2, ButtonRow, OkLeft, ButtonRow, OkRight},
    {3, ButtonRow, CancelLeft, ButtonRow, CancelRight},
};

// DialogPointer gets the focus itself and runs first, so the test below goes by the focus as it
// stands after the pointer was handled.
void openPass(Editor& editor) {
    const int hover = hitTest(Controls, editor.input.mouseRow, editor.input.mouseColumn);
    DialogPointer(editor, editor.dialog.controls.focus, ItemCount, editor.dialog.controls.phase,
                  hover);
    if (editor.dialog.controls.focus == FieldItem)
        EditTime(editor, editor.dialog.dialogTexts[0], editor.dialog.masterPaste.cursor,
                 FieldColumn, FieldRow);
    // Enter in the field needs no move to OK first, as close accepts either focus.
    ApplyDialogKeys(editor, ItemCount, OkItem, false, editor.dialog.controls.phase);
}

} // namespace

void masterPasteHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

// Draws from the dialog state alone: the text, then the marks of the focus, then the pressed look
// on top.
void masterPastePainter(Editor& editor) {
    DrawDialogWindow(editor, 7, 23, 13, 53, {9, 1, 1});
    DrawDialogTitle(7, 30, "MASTER PASTE", 7, 9, 1);
    WriteText(WorkPage, FieldRow, 24, " Start Timing:", 7, 1);
    WriteText(WorkPage, FieldRow, FieldColumn, editor.dialog.dialogTexts[0], 10, 0);
    WriteText(WorkPage, ButtonRow, OkLeft, "<  OK  >", 7, 1);
    WriteText(WorkPage, ButtonRow, CancelLeft, "< CANCEL >", 7, 1);
    switch (editor.dialog.controls.focus) {
    case FieldItem:
        BlinkFieldCursor(editor, FieldRow, FieldColumn + editor.dialog.masterPaste.cursor, false);
        break;
    case OkItem:
        // Focus on a button brightens its two end cells, the angle brackets: "<  OK  >" is eight
        // characters, from column 28 to 35.
        PaintCell(ButtonRow, OkLeft, 15, 1);
        PaintCell(ButtonRow, OkRight, 15, 1);
        break;
    // Stands for CANCEL, the one item left.
    default:
        PaintCell(ButtonRow, CancelLeft, 15, 1);
        PaintCell(ButtonRow, CancelRight, 15, 1);
        break;
    }
    // The numbers 2 and 3 are those of the hit boxes, one more than the item numbers.
    ShowPressedLook(editor, 2, ButtonRow, OkLeft, ButtonRow, OkRight);
    ShowPressedLook(editor, 3, ButtonRow, CancelLeft, ButtonRow, CancelRight);
}

} // namespace music
