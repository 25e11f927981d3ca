/*
 * Passes feed followActions, which while input lasts just raises a flag; endAction then takes one
 * snapshot and either restarts the history or records the difference as a step.
 */
#include "kit/history/action_history.h"

namespace kit::history {

void followActions(ActionHistory& history, bool inputGoesOn, const ActionState& state) {
    if (inputGoesOn) {
        history.actionRunning = true;
        return;
    }
    // Idle passes stop here, so no snapshot is taken unless an action ended or the document
    // changed.
    if (!history.started || history.actionRunning || history.document != state.document)
        endAction(history, state);
}

void endAction(ActionHistory& history, const ActionState& state) {
    history.actionRunning = false;
    state.take(history.snapshot);
    if (!history.started || history.document != state.document) {
        startHistory(history.steps, history.snapshot);
        if (state.unsaved) history.steps.savedPosition = -1; // it came back unsaved
        history.started = true;
        history.document = state.document;
        return;
    }
    if (differs(history.steps, history.snapshot))
        recordStep(history.steps, history.snapshot,
                   state.name(history.steps.current, history.snapshot));
    // Reached without a change too, since a save need not alter the snapshot.
    if (!state.unsaved) markSaved(history.steps);
}

} // namespace kit::history
