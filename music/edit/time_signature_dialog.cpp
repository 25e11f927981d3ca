// The time/tick signature dialog, state 16: the ticks per measure, applied while typed.
#include <string>

#include "music/dialogs/button_pair.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/reset_dialog.h"
#include "music/edit/project_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int NumberItem = 0, OkItem = 1, CancelItem = 2, ItemCount = 3;
constexpr int CursorWord = 3, StateWord = 4;
constexpr int EditedText = 0, OpeningText = 1;
constexpr int FieldRow = 12, FieldColumn = 38, FieldWidth = 3;
constexpr int LowestSignature = 8, HighestSignature = 256;
constexpr ButtonPair Buttons = centredButtons(14);

void close(Editor& editor) {
    TrackStore& store = editor.store;
    if (dialogWord(editor, FocusWord) == CancelItem)
        store.tickSignature = int(numberValue(editor.dialog.dialogTexts[OpeningText]));
    else
        store.modified = true;
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
}

int hoverItem(const InputState& input) {
    const int row = input.mouseRow, column = input.mouseColumn;
    if (row == FieldRow && column >= FieldColumn && column <= FieldColumn + FieldWidth) return 1;
    return buttonPairHover(input, Buttons, OkItem);
}

} // namespace

void timeSignatureHandler(Editor& editor) {
    int16_t& state = dialogWord(editor, StateWord);
    if (state == 2) {
        close(editor);
        return;
    }
    auto& texts = editor.dialog.dialogTexts;
    if (state == 0) {
        texts[EditedText] = texts[OpeningText] = std::to_string(editor.store.tickSignature);
        state = 1;
    }
    const InputState& input = editor.input;
    const int hover = hoverItem(input);
    if (hover == 1 && input.mouseButton == 1)
        dialogWord(editor, CursorWord) = int16_t(input.mouseColumn - FieldColumn);
    DialogPointer(editor, dialogWord(editor, FocusWord), ItemCount, state, hover);
    if (dialogWord(editor, FocusWord) == NumberItem) {
        EditNumber(editor, texts[EditedText], dialogWord(editor, CursorWord), FieldWidth,
                   LowestSignature, HighestSignature);
        // The track view and every time text follow the value while it is typed.
        editor.store.tickSignature = int(numberValue(texts[EditedText]));
    }
    ApplyDialogKeys(editor, ItemCount, OkItem, false, state);
}

void timeSignaturePainter(Editor& editor) {
    DrawDialogFrame(editor, 10, 28, 15, 52, 7, 5, "Time/Tick Signature", 15);
    SingleFrame(11, 37, 13, 42, 7, 5);
    CentreText(Buttons.row, "<  OK  >  < CANCEL >", 7, 5);
    WriteText(WorkPage, FieldRow, FieldColumn, editor.dialog.dialogTexts[EditedText], 10, 5);
    if (dialogWord(editor, FocusWord) == NumberItem)
        BlinkFieldCursor(editor, FieldRow, FieldColumn + dialogWord(editor, CursorWord), false);
    drawButtonPairMarks(editor, Buttons, OkItem, 15, 13);
}

} // namespace music
