#include "music/dialogs/prompts.h"

#include <array>

#include "kit/input/pass_keys.h"
#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/file_dialog_words.h"
#include "music/dialogs/reset_dialog.h"
#include "music/state/cells.h"
#include "music/state/editor.h"
#include "music/store/cxe_compiler.h"

namespace music {

namespace {

// Words: 0 focus, 1 pressed, 2 pressed look and, once closing is requested, the answer;
// 3 started (1) / close request (2).
constexpr int AnswerWord = PressedLookWord;
constexpr int CloseWord = 3;
constexpr int Buttons = 3;
constexpr int ButtonRow = 14;

struct Span {
    int left, right;
};
constexpr std::array<Span, Buttons> ButtonSpans{{{27, 33}, {36, 41}, {44, 53}}};

int hoverButton(const InputState& input) {
    if (input.mouseRow != ButtonRow) return 0;
    for (int item = 0; item < Buttons; ++item) {
        const Span span = ButtonSpans[size_t(item)];
        if (input.mouseColumn >= span.left && input.mouseColumn <= span.right) return item + 1;
    }
    return 0;
}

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

void promptHandler(Editor& editor) {
    auto& words = editor.dialog.dialogWords;
    int16_t& close = words[CloseWord];
    if (close == 2) {
        answerPrompt(editor, words[AnswerWord]);
        return;
    }
    close = 1;
    int16_t& focus = words[FocusWord];
    // With two items, the release closes over item 1 and up: over any of the three buttons.
    DialogPointer(editor, focus, 2, close, hoverButton(editor.input));
    const std::string& key = editor.input.key;
    if (kit::isChar(key, 'Y') || kit::isChar(key, 'y')) {
        focus = 0;
        close = 2;
    } else if (kit::isChar(key, 'N') || kit::isChar(key, 'n')) {
        focus = 1;
        close = 2;
    } else {
        ApplyDialogKeys(editor, Buttons, 0, false, close);
    }
    // Every way of closing answers with the focused button: the one a press landed on, the
    // one Enter or Space chose, CANCEL after Esc, YES or NO after their letters.
    if (close == 2) words[AnswerWord] = int16_t(focus + 1);
}

void promptPainter(Editor& editor) {
    editor.shell.helpLine = "\xFF";
    FillBox(12, 19, 16, 65, ' ', 0, 0);
    FillBox(11, 17, 15, 63, ' ', 15, 1);
    DoubleFrame(11, 17, 15, 63, 7, 1);
    CentreText(11, "\xB9 " + std::string(dialogMessage(editor.shell.dialogState)) + " \xCC", 15, 1);
    CentreText(ButtonRow, "< YES >  < NO >  < CANCEL >", 7, 1);
    const int focus = editor.dialog.dialogWords[FocusWord];
    if (focus >= 0 && focus < Buttons) {
        const Span span = ButtonSpans[size_t(focus)];
        PaintCell(ButtonRow, span.left, 15, 1);
        PaintCell(ButtonRow, span.right, 15, 1);
    }
    if (editor.dialog.dialogWords[CloseWord] == 2) return; // the answer is in the look's word
    for (int item = 0; item < Buttons; ++item) {
        const Span span = ButtonSpans[size_t(item)];
        ShowPressedLook(editor, item + 1, ButtonRow, span.left, ButtonRow, span.right);
    }
}

} // namespace music
