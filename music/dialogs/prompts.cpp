#include "music/dialogs/prompts.h"

#include <array>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_frame.h"
#include "music/dialogs/dialog_life.h"
#include "music/dialogs/file_dialog_items.h"
#include "music/dialogs/hit_test.h"
#include "music/dialogs/reset_dialog.h"
#include "music/state/cells.h"
#include "music/state/editor.h"
#include "music/store/cxe_compiler.h"

namespace music {

namespace {

constexpr int Buttons = 3;
constexpr int ButtonRow = 14;

// YES, NO and CANCEL, by item (from 1).
constexpr std::array<HitBox, Buttons> ButtonBoxes{{
    {1, ButtonRow, 27, ButtonRow, 33},
    {2, ButtonRow, 36, ButtonRow, 41},
    {3, ButtonRow, 44, ButtonRow, 53},
}};

void cancelPending(Editor& editor) {
    editor.shell.pendingAction = NoAction;
}

} // namespace

void answerPrompt(Editor& editor, int answer) {
    const int state = editor.shell.dialogState;
    const std::string carriedName = editor.dialog.dialogTexts[FileNameText];
    ResetDialog(editor);
    editor.shell.dialogState = MainScreenState;
    if (answer != YesAnswer && answer != NoButtonAnswer) {
        cancelPending(editor);
        return;
    }
    switch (state) {
    case SaveQuestion:
        // YES: Save As first, the pending action waits for it; NO: it runs in this pass.
        if (answer == YesAnswer) editor.shell.dialogState = SaveCasAsDialog;
        break;
    case OverwriteQuestion:
        if (answer == NoButtonAnswer) {
            editor.shell.dialogState = SaveCasAsDialog;
        } else {
            editor.shell.request = {SaveProjectRequest, carriedName};
        }
        break;
    case PlayTestQuestion:
        cancelPending(editor);
        if (answer == YesAnswer)
            editor.shell.request = {PlayCxeRequest, cxeNameFor(editor.store.projectName)};
        break;
    default:
        break;
    }
}

namespace {

void openPass(Editor& editor) {
    DialogControls& controls = editor.dialog.controls;
    int16_t& close = controls.phase;
    int16_t& focus = controls.focus;
    // With two items, the release closes over item 1 and up: over any of the three buttons.
    DialogPointer(editor, focus, 2, close,
                  hitTest(ButtonBoxes, editor.input.mouseRow, editor.input.mouseColumn));
    const std::string& key = editor.input.key;
    if (kit::isChar(key, 'Y') || kit::isChar(key, 'y')) {
        focus = 0;
        close = ClosingPhase;
    } else if (kit::isChar(key, 'N') || kit::isChar(key, 'n')) {
        focus = 1;
        close = ClosingPhase;
    } else {
        ApplyDialogKeys(editor, Buttons, 0, false, close);
    }
    // Every way of closing answers with the focused button: the one a press landed on, the
    // one Enter or Space chose, CANCEL after Esc, YES or NO after their letters.
    if (close == ClosingPhase) controls.pressedLook = int16_t(focus + 1);
}

void answerWithTheChosenButton(Editor& editor) {
    answerPrompt(editor, editor.dialog.controls.pressedLook);
}

} // namespace

void promptHandler(Editor& editor) {
    runDialogLife(editor, {nullptr, openPass, answerWithTheChosenButton});
}

void promptPainter(Editor& editor) {
    DrawDialogWindow(editor, 11, 17, 15, 63, {7, 1, 15});
    DrawCentredTitle(11, std::string(dialogMessage(editor.shell.dialogState)), 15, 1);
    CentreText(ButtonRow, "< YES >  < NO >  < CANCEL >", 7, 1);
    const int focus = editor.dialog.controls.focus;
    if (focus >= 0 && focus < Buttons) {
        const HitBox& button = ButtonBoxes[size_t(focus)];
        PaintCell(ButtonRow, button.left, 15, 1);
        PaintCell(ButtonRow, button.right, 15, 1);
    }
    // Once closing, the answer is in the look's word.
    if (editor.dialog.controls.phase == ClosingPhase) return;
    for (const HitBox& button : ButtonBoxes)
        ShowPressedLook(editor, button.id, button.top, button.left, button.bottom, button.right);
}

} // namespace music
