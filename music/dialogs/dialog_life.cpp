/*
 * Runs exactly one of a dialog's routines per pass, chosen by the stored phase.
 */
#include "music/dialogs/dialog_life.h"

#include "music/state/editor.h"

namespace music {

void runDialogLife(Editor& editor, const DialogLife& life) {
    int16_t& phase = editor.dialog.controls.phase;
    if (phase == ClosingPhase) {
        life.close(editor);
        return;
    }
    if (phase == FirstPassPhase && life.firstPass) {
        life.firstPass(editor);
        editor.dialog.controls.phase = OpenPhase;
        return;
    }
    // Set before the call, so that a closing request made by openPass survives.
    phase = OpenPhase;
    life.openPass(editor);
}

} // namespace music
