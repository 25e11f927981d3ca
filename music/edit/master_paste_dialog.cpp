// The master paste dialog, state 14: the block always moves to the start time given.
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/reset_dialog.h"
#include "music/dialogs/time_text.h"
#include "music/edit/clipboard_undo.h"
#include "music/edit/paste_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int FieldItem = 0, OkItem = 1, CancelItem = 2, ItemCount = 3;
constexpr int StateWord = 3, CursorWord = 4;
constexpr int ButtonRow = 11;
constexpr int FieldRow = 9, FieldColumn = 40, FieldLength = 9;
constexpr int OkLeft = 28, OkRight = 35, CancelLeft = 38, CancelRight = 47;

int16_t& word(Editor& editor, int index) {
    return dialogWord(editor, index);
}

bool inside(int value, int low, int high) {
    return value >= low && value <= high;
}

void firstPass(Editor& editor) {
    const TrackStore& store = editor.store;
    editor.input.key.clear();
    const int count = store.tracks[MasterTrack].eventCount;
    editor.dialog.dialogTexts[0] =
        FormatTime(store, count > 0 ? eventTime(store, MasterTrack, count - 1) : 0);
    word(editor, StateWord) = 1;
}

void close(Editor& editor) {
    const int focus = word(editor, FocusWord);
    const std::string start = editor.dialog.dialogTexts[0];
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
    if (focus != CancelItem) PasteInto(editor, MasterTrack, true, start);
}

void pointer(Editor& editor) {
    const InputState& input = editor.input;
    int hover = 0;
    if (input.mouseRow == FieldRow &&
        inside(input.mouseColumn, FieldColumn, FieldColumn + FieldLength - 1))
        hover = 1;
    else if (input.mouseRow == ButtonRow && inside(input.mouseColumn, OkLeft, OkRight))
        hover = 2;
    else if (input.mouseRow == ButtonRow && inside(input.mouseColumn, CancelLeft, CancelRight))
        hover = 3;
    DialogPointer(editor, word(editor, FocusWord), ItemCount, word(editor, StateWord), hover);
}

} // namespace

void masterPasteHandler(Editor& editor) {
    if (word(editor, StateWord) == 2) {
        close(editor);
        return;
    }
    if (word(editor, StateWord) == 0) {
        firstPass(editor);
        return;
    }
    pointer(editor);
    if (word(editor, FocusWord) == FieldItem)
        EditTime(editor, editor.dialog.dialogTexts[0], word(editor, CursorWord), FieldColumn,
                 FieldRow);
    ApplyDialogKeys(editor, ItemCount, OkItem, false, word(editor, StateWord));
}

void masterPastePainter(Editor& editor) {
    editor.shell.helpLine = "\xFF";
    FillBox(8, 25, 14, 55, ' ', 0, 0);
    FillBox(7, 23, 13, 53, ' ', 1, 1);
    DoubleFrame(7, 23, 13, 53, 9, 1);
    WriteText(WorkPage, 7, 30, "\xB9", 9, 1);
    WriteText(WorkPage, 7, 45, "\xCC", 9, 1);
    WriteText(WorkPage, 7, 31, " MASTER PASTE ", 7, 1);
    WriteText(WorkPage, FieldRow, 24, " Start Timing:", 7, 1);
    WriteText(WorkPage, FieldRow, FieldColumn, editor.dialog.dialogTexts[0], 10, 0);
    WriteText(WorkPage, ButtonRow, OkLeft, "<  OK  >", 7, 1);
    WriteText(WorkPage, ButtonRow, CancelLeft, "< CANCEL >", 7, 1);
    switch (word(editor, FocusWord)) {
    case FieldItem:
        BlinkFieldCursor(editor, FieldRow, FieldColumn + word(editor, CursorWord), false);
        break;
    case OkItem:
        PaintCell(ButtonRow, OkLeft, 15, 1);
        PaintCell(ButtonRow, OkRight, 15, 1);
        break;
    default:
        PaintCell(ButtonRow, CancelLeft, 15, 1);
        PaintCell(ButtonRow, CancelRight, 15, 1);
        break;
    }
    ShowPressedLook(editor, 2, ButtonRow, OkLeft, ButtonRow, OkRight);
    ShowPressedLook(editor, 3, ButtonRow, CancelLeft, ButtonRow, CancelRight);
}

} // namespace music
