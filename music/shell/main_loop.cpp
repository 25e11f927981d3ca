#include "music/shell/main_loop.h"

#include "kit/kit.h"
#include "music/edit/edit_keys.h"
#include "music/edit/track_view_draw.h"
#include "music/play/editor_playback.h"
#include "music/shell/actions.h"
#include "music/shell/desktop_window.h"
#include "music/shell/dialog_table.h"
#include "music/shell/input_poll.h"
#include "music/shell/key_card.h"
#include "music/shell/project_history.h"
#include "music/shell/recovery.h"
#include "music/shell/screen.h"
#include "music/shell/wheel_lists.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr uint8_t EscKey = 27;

void makeCxe(Editor& editor) {
    if (compileProjectToCxe(editor)) editor.shell.dialogState = PlayTestQuestion;
}

} // namespace

void dispatchDialog(Editor& editor) {
    const int state = editor.shell.dialogState;
    dialogRoutines(state).handler(editor);
    carryOutRequest(editor);
    // A dialog opened from the main screen is first drawn in its own pass.
    if (state == MainScreenState) return;
    // The handler may have closed the dialog or opened another; paint what is open now.
    const int now = editor.shell.dialogState;
    if (now != MainScreenState && dialogRoutines(now).painter) dialogRoutines(now).painter(editor);
}

void runPendingAction(Editor& editor) {
    if (editor.shell.dialogState != MainScreenState || editor.shell.pendingAction == NoAction)
        return;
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
        editor.shell.dialogState = OpenCasDialog;
        break;
    default:
        break;
    }
}

bool runPass(Editor& editor) {
    setHelpLine(editor);
    kit::copyTextPage(BackgroundPage, WorkPage);
    pollInput(editor.input);
    keyCardInput(editor);
    if (kit::closeRequested()) closeFromWindow(editor);
    drawTrackView(editor);
    wheelAsListKey(editor);
    dispatchDialog(editor);
    runPendingAction(editor);
    keepRecoveryCopy(editor);
    if (editor.shell.leaveLoop) return false;
    if (!menuOpen(editor) && editor.shell.dialogState == MainScreenState &&
        !editor.input.key.empty() && !projectHistoryKeys(editor))
        editingKeys(editor);
    drawStatus(editor);
    drawMenus(editor);
    drawKeyCard(editor);
    drawPointer(editor);
    updateWindowTitle(editor);
    kit::waitRetrace();
    if (editor.playback.playing) sequencerTick(editor);
    followProjectHistory(editor);
    // Quick exit needs a Shift key held with the Esc itself: the held mouse button also counts
    // as Shift, and Esc pressed to cancel a dialog while dragging must not quit with the work
    // unsaved; nor may an Esc typed ahead quit because Shift is down when it is read.
    if (editor.input.key.size() == 1 && uint8_t(editor.input.key[0]) == EscKey &&
        editor.input.keyShifted)
        return false;
    kit::copyTextPage(WorkPage, ShownPage);
    return !editor.shell.leaveLoop;
}

} // namespace music
