/*
 * Runs the sequencer on the editor's own playback, store and pitch table, deriving the recording
 * flag from the dialog state.
 */
#include "music/play/editor_playback.h"

#include "music/play/sequencer.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {

void sequencerTick(Editor& editor) {
    SequencerTick(editor.playback, editor.store, editor.pitchTable,
                  editor.shell.dialogState == RecordingInProgressState);
}

} // namespace music
