/*
 * Runs and draws a one-button message box. The handler passes input to openPass, which only marks
 * the box as closing; `close` then clears the dialog and returns to the main screen. The painter
 * looks its text up by the dialog state, so it belongs before that return.
 */
#include "music/dialogs/message_box.h"

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int ButtonRow = 14;
constexpr int ButtonLeft = 36;
constexpr int ButtonRight = 43;
constexpr int OkItem = 1;

void openPass(Editor& editor) {
    int16_t& phase = editor.dialog.controls.phase;
    const InputState& input = editor.input;
    const int hover =
        input.mouseRow == ButtonRow && inside(input.mouseColumn, ButtonLeft, ButtonRight) ? OkItem
                                                                                          : 0;
    // With two items the release closes only over the last one, the OK button itself.
    DialogPointer(editor, editor.dialog.controls.focus, 2, phase, hover);
    if (kit::isChar(input.key, kit::EnterKey) || kit::isChar(input.key, kit::EscapeKey) ||
        SpaceReleased(editor))
        phase = ClosingPhase;
}

// ResetDialog clears the dialog block but not the shell, so the state has to be set separately.
void close(Editor& editor) {
    ResetDialog(editor);
    editor.shell.dialogState = MainScreenState;
}

} // namespace

void messageBoxHandler(Editor& editor) {
    runDialogLife(editor, {nullptr, openPass, close});
}

void messageBoxPainter(Editor& editor) {
    DrawMessageBox(editor, std::string(dialogMessage(editor.shell.dialogState)));
}

void DrawMessageBox(Editor& editor, const std::string& message) {
    DrawDialogFrame(editor, 11, 13, 15, 67, 15, 4, message);
    CentreText(ButtonRow, "<  OK  >", 15, 4);
    // The look needs the mouse button still down, or Space held; a release, being negative, ends
    // it.
    const bool pressed =
        (editor.dialog.controls.pressedLook == OkItem && editor.input.mouseButton > 0) ||
        editor.input.space > 0;
    // InvertCells counts from 0, unlike the text calls: row 14, columns 36 to 43 become row 13,
    // columns 35 to 42.
    if (pressed) InvertCells(ButtonRow - 1, ButtonLeft - 1, ButtonRow - 1, ButtonRight - 1);
}

} // namespace music
