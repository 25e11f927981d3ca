/*
 * Turns menu choices into shell state: a start function only sets pendingAction, dialogState or
 * both and leaves the work to whoever reads them. Only saveCurrent can act at once, by writing the
 * project file.
 */
#include "music/shell/actions.h"

#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

namespace {

bool untitled(const Editor& editor) {
    return editor.store.projectName == "(UNTITLED)";
}

} // namespace

void startNew(Editor& editor) {
    editor.shell.pendingAction = NewAction;
    if (editor.store.modified) editor.shell.dialogState = SaveQuestion;
}

void startOpen(Editor& editor) {
    if (editor.store.modified) {
        editor.shell.pendingAction = OpenAction;
        editor.shell.dialogState = SaveQuestion;
    } else {
        // No pending action is set here, as the file dialog is opened directly.
        editor.shell.dialogState = OpenCasDialog;
    }
}

void startMakeCxe(Editor& editor) {
    // Set even when Save As comes first, so the compile is still pending once that dialog is done.
    editor.shell.pendingAction = MakeCxeAction;
    if (untitled(editor)) editor.shell.dialogState = SaveCasAsDialog;
}

void startExit(Editor& editor) {
    editor.shell.pendingAction = ExitAction;
    if (editor.store.modified) editor.shell.dialogState = SaveQuestion;
}

void saveCurrent(Editor& editor) {
    if (untitled(editor))
        editor.shell.dialogState = SaveCasAsDialog;
    else
        saveProjectFile(editor, editor.store.projectName);
}

} // namespace music
