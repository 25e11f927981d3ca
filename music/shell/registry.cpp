#include "music/shell/registry.h"

#include "music/dialogs/message_box.h"
#include "music/play/sequencer.h"
#include "music/shell/editor.h"

namespace music {

namespace {

constexpr int RecordingInProgress = 18;

void sequencerTick(Editor& editor) {
    SequencerTick(editor.playback, editor.store, editor.pitchTable,
                  editor.shell.dialogState == RecordingInProgress);
}

} // namespace

void registerEditorParts(Editor& editor) {
    registerMessageBoxes(editor);
    editor.mainScreen.sequencerTick = sequencerTick;
}

} // namespace music
