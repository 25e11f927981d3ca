/*
 * Picks the routine for a pass from the phase word, running exactly one per call.
 */
#include "music/dialogs/dialog_life.h"

#include "music/dialogs/dialog_controls.h"
#include "music/state/editor.h"

namespace music {

void runDialogLife(Editor& editor, int phaseWord, const DialogLife& life) {
    int16_t& phase = dialogWord(editor, phaseWord);
    if (phase == ClosingPhase) {
        life.close(editor);
        return;
    }
    if (phase == FirstPassPhase && life.firstPass) {
        life.firstPass(editor);
        // Written last, replacing any phase that firstPass stored.
        dialogWord(editor, phaseWord) = OpenPhase;
        return;
    }
    // Set before openPass runs, so that a ClosingPhase stored there survives until the next call.
    phase = OpenPhase;
    life.openPass(editor);
}

} // namespace music
