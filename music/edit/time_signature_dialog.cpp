// The time/tick signature dialog, state 16: the ticks per measure, applied while typed.
#include <string>

#include "music/dialogs/button_pair.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/edit/project_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int NumberItem = 0, OkItem = 1, CancelItem = 2, ItemCount = 3;
// The second text keeps the value the dialog opened with, because the store itself changes during
// typing.
constexpr int EditedText = 0, OpeningText = 1;
constexpr int FieldRow = 12, FieldColumn = 38, FieldWidth = 3;
constexpr int LowestSignature = 8, HighestSignature = 256;
constexpr ButtonPair Buttons = centredButtons(14);

// The store already holds the typed value, so accepting only has to mark it modified, while Cancel
// puts the opening value back. That value is read before ResetDialog because it lives in the
// dialog's texts.
void close(Editor& editor) {
    TrackStore& store = editor.store;
    if (editor.dialog.controls.focus == CancelItem)
        store.tickSignature = int(numberValue(editor.dialog.dialogTexts[OpeningText]));
    else
        store.modified = true;
    editor.shell.dialogState = MainScreenState;
    ResetDialog(editor);
}

constexpr HitBox Controls[] = {
    {1, FieldRow, FieldColumn, FieldRow, FieldColumn + FieldWidth},
    okBox(Buttons, OkItem),
    cancelBox(Buttons, OkItem),
};

void firstPass(Editor& editor) {
    auto& texts = editor.dialog.dialogTexts;
    texts[EditedText] = NumberText(editor.store.tickSignature, FieldWidth);
    texts[OpeningText] = std::to_string(editor.store.tickSignature);
}

void openPass(Editor& editor) {
    const InputState& input = editor.input;
    int16_t& phase = editor.dialog.controls.phase;
    const int hover = hitTest(Controls, input.mouseRow, input.mouseColumn);
    // The box ends one column after the three digits, so the cursor can be 0..3: column 40 gives
    // 2, and column 41 gives 3, after the last digit.
    if (hover == 1 && input.mouseButton == 1)
        editor.dialog.timeSignature.cursor = int16_t(input.mouseColumn - FieldColumn);
    DialogPointer(editor, editor.dialog.controls.focus, ItemCount, phase, hover);
    // The store is rewritten on each pass in which the number has the focus, even without a key.
    // On a button the value stays as last typed.
    if (editor.dialog.controls.focus == NumberItem) {
        std::string& text = editor.dialog.dialogTexts[EditedText];
        EditNumber(editor, text, editor.dialog.timeSignature.cursor, FieldWidth, LowestSignature,
                   HighestSignature);
        // The track view and every time text follow the value while it is typed.
        editor.store.tickSignature = int(numberValue(text));
    }
    // Runs last, so that the number typed in this pass is in the store before the dialog's own
    // keys are handled.
    ApplyDialogKeys(editor, ItemCount, OkItem, false, phase);
}

} // namespace

void timeSignatureHandler(Editor& editor) {
    runDialogLife(editor, {firstPass, openPass, close});
}

void timeSignaturePainter(Editor& editor) {
    DrawDialogFrame(editor, 10, 28, 15, 52, 7, 5, "Time/Tick Signature", 15);
    // Inside the frame are columns 38..41: three for the digits and one for the cursor after them.
    // A wider field needs a wider frame.
    SingleFrame(11, 37, 13, 42, 7, 5);
    CentreText(Buttons.row, "<  OK  >  < CANCEL >", 7, 5);
    WriteText(WorkPage, FieldRow, FieldColumn, editor.dialog.dialogTexts[EditedText], 10, 5);
    if (editor.dialog.controls.focus == NumberItem)
        BlinkFieldCursor(editor, FieldRow, FieldColumn + editor.dialog.timeSignature.cursor, false);
    drawButtonPairMarks(editor, Buttons, OkItem, 15, 13);
}

} // namespace music
