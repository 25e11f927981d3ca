#include "music/shell/main_loop.h"

#include <algorithm>

#include "kit/kit.h"
#include "music/dialogs/reset_dialog.h"
#include "music/shell/actions.h"
#include "music/shell/editor.h"
#include "music/shell/input_poll.h"
#include "music/shell/screen.h"

namespace music {

namespace {

constexpr uint8_t EscKey = 27;

void copyPage(int source, int destination) {
    std::copy_n(kit::textPage(source), kit::TextColumns * kit::TextRows,
                kit::textPage(destination));
}

void makeCxe(Editor& editor) {
    if (compileProjectToCxe(editor)) editor.shell.dialogState = 6;
}

} // namespace

void dispatchDialog(Editor& editor) {
    const int state = editor.shell.dialogState;
    if (state == 0) {
        const bool menuActive = menuHandler(editor);
        if (!menuActive && editor.shell.dialogState == 0 && editor.mainScreen.handler)
            editor.mainScreen.handler(editor);
        return;
    }
    const DialogRoutines& routines = editor.dialogs[state];
    if (!routines.handler && !routines.painter) {
        // A dialog this build does not have: back to the main screen.
        ResetDialog(editor);
        editor.shell.dialogState = 0;
        return;
    }
    if (routines.handler) routines.handler(editor);
    // The handler may have closed the dialog or opened another; paint what is open now.
    const DialogRoutines& now = editor.dialogs[editor.shell.dialogState];
    if (editor.shell.dialogState != 0 && now.painter) now.painter(editor);
}

void runPendingAction(Editor& editor) {
    if (editor.shell.dialogState != 0 || editor.shell.pendingAction == NoAction) return;
    const int action = editor.shell.pendingAction;
    editor.shell.pendingAction = NoAction;
    switch (action) {
    case MakeCxeAction:
        makeCxe(editor);
        break;
    case NewAction:
        newProject(editor);
        break;
    case ExitAction:
        editor.shell.leaveLoop = true;
        break;
    case OpenAction:
        editor.shell.dialogState = 8;
        break;
    default:
        break;
    }
}

bool runPass(Editor& editor) {
    setHelpLine(editor);
    copyPage(BackgroundPage, WorkPage);
    pollInput(editor.input);
    if (editor.mainScreen.drawTrackView) editor.mainScreen.drawTrackView(editor);
    dispatchDialog(editor);
    runPendingAction(editor);
    if (editor.shell.leaveLoop) return false;
    if (!menuOpen(editor) && editor.shell.dialogState == 0 && !editor.input.key.empty() &&
        editor.mainScreen.editingKeys)
        editor.mainScreen.editingKeys(editor);
    drawStatus(editor);
    drawMenus(editor);
    drawPointer(editor);
    kit::waitRetrace();
    if (editor.playback.playing && editor.mainScreen.sequencerTick)
        editor.mainScreen.sequencerTick(editor);
    // Quick exit needs a Shift key: the held mouse button also counts as Shift, and Esc
    // pressed to cancel a dialog while dragging must not quit with the work unsaved.
    if (editor.input.key.size() == 1 && uint8_t(editor.input.key[0]) == EscKey &&
        editor.input.shift != 0 && editor.input.keyboardShift)
        return false;
    copyPage(WorkPage, ShownPage);
    return !editor.shell.leaveLoop;
}

} // namespace music
