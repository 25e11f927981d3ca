// The description dialog, state 7: the project's one-line description. It keeps its own
// started and close-request fields (words 4 and 5 of the documented block).
#include <string>

#include "kit/input/pass_keys.h"
#include "music/dialogs/button_pair.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/fields.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/edit/project_dialogs.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// Items count from 0 for the focus, while hit boxes and the pressed look count from 1, hence the
// CancelItem + 1 further down.
constexpr int TextItem = 0, OkItem = 1, CancelItem = 2, ItemCount = 3;
constexpr int DescriptionText = 1;
constexpr int DescriptionWidth = 40;
constexpr int FieldRow = 12, FieldColumn = 20;
constexpr ButtonPair Buttons = centredButtons(14);

// Text of blanks alone, or no text, gives an empty string; blanks at the front and between words
// stay.
std::string withoutTrailingSpaces(const std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

// Only focus on OK stores the text; any other focus drops it. Focus and text are both read before
// ResetDialog runs. Modified is set even when the description is the same as before.
void close(Editor& editor) {
    const bool apply = editor.dialog.controls.focus == OkItem;
    editor.shell.dialogState = MainScreenState;
    if (apply) {
        editor.store.description =
            withoutTrailingSpaces(editor.dialog.dialogTexts[DescriptionText]);
        editor.store.modified = true;
    }
    ResetDialog(editor);
}

void firstPass(Editor& editor) {
    std::string text = editor.store.description.substr(0, DescriptionWidth);
    editor.dialog.description.cursor = int16_t(withoutTrailingSpaces(text).size());
    text.resize(DescriptionWidth, ' ');
    editor.dialog.dialogTexts[DescriptionText] = text;
    editor.dialog.description.started = true;
}

// The text box reaches one column past the 40 characters, to column 60, so that a click there puts
// the cursor at 40, behind a full line.
constexpr HitBox Controls[] = {
    {1, FieldRow, FieldColumn, FieldRow, FieldColumn + DescriptionWidth},
    okBox(Buttons, OkItem),
    cancelBox(Buttons, OkItem),
};

} // namespace

void descriptionHandler(Editor& editor) {
    // A close request raised during one pass is handled at the start of a later one, before any
    // input is read.
    if (editor.dialog.description.closeRequest != 0) {
        close(editor);
        return;
    }
    if (!editor.dialog.description.started) firstPass(editor);
    InputState& input = editor.input;
    int16_t& focus = editor.dialog.controls.focus;
    const int hover = hitTest(Controls, input.mouseRow, input.mouseColumn);
    // The box starts at FieldColumn, so a press at column 27 gives cursor 7.
    if (hover == 1 && input.mouseButton > 0)
        editor.dialog.description.cursor = int16_t(input.mouseColumn - FieldColumn);
    DialogPointer(editor, focus, ItemCount, editor.dialog.description.closeRequest, hover);
    if (focus == TextItem)
        EditText(editor, editor.dialog.dialogTexts[DescriptionText],
                 editor.dialog.description.cursor, DescriptionWidth);
    // Enter in the text applies it, as OK does.
    if (kit::isChar(input.key, kit::EnterKey) && focus == TextItem) focus = OkItem;
    // Runs after the Enter test above, so that it already finds the focus on OK.
    ApplyDialogKeys(editor, ItemCount, OkItem, false, editor.dialog.description.closeRequest);
    if (kit::isChar(input.key, kit::EscapeKey)) editor.dialog.controls.pressedLook = CancelItem + 1;
}

void descriptionPainter(Editor& editor) {
    DrawDialogFrame(editor, 10, 17, 15, 63, 7, 5, "Describe your music");
    SingleFrame(11, 18, 13, 62, 7, 5);
    CentreText(Buttons.row, "<  OK  >  < CANCEL >", 7, 5);
    WriteText(WorkPage, FieldRow, FieldColumn, editor.dialog.dialogTexts[DescriptionText], 10, 5);
    // The field has a blinking cursor only while it has the focus.
    if (editor.dialog.controls.focus == TextItem)
        BlinkFieldCursor(editor, FieldRow, FieldColumn + editor.dialog.description.cursor, true);
    drawButtonPairMarks(editor, Buttons, OkItem, 14, 13);
}

} // namespace music
