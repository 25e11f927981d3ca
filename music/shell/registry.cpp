/*
 * The message boxes, file dialogs and track view register themselves with the editor, and the
 * playing tick is hooked up here directly.
 */
#include "music/shell/registry.h"

#include "music/dialogs/file_dialog.h"
#include "music/dialogs/message_box.h"
#include "music/edit/register_track_view.h"
#include "music/play/editor_playback.h"
#include "music/shell/editor.h"

namespace music {

void registerEditorParts(Editor& editor) {
    registerMessageBoxes(editor);
    registerFileDialogs(editor);
    registerTrackView(editor);
    editor.mainScreen.sequencerTick = sequencerTick;
}

} // namespace music
