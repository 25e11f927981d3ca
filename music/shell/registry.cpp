#include "music/shell/registry.h"

#include "music/dialogs/message_box.h"
#include "music/play/editor_playback.h"
#include "music/shell/editor.h"

namespace music {

void registerEditorParts(Editor& editor) {
    registerMessageBoxes(editor);
    editor.mainScreen.sequencerTick = sequencerTick;
}

} // namespace music
