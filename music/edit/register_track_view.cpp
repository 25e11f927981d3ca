/*
 * Connects the track view and both paste dialogs to the editor: three callbacks for the main
 * screen, then a handler and painter pair under the state number of each dialog.
 */
#include "music/edit/register_track_view.h"

#include "music/edit/edit_keys.h"
#include "music/edit/paste_dialogs.h"
#include "music/edit/track_view_draw.h"
#include "music/edit/track_view_input.h"
#include "music/shell/editor.h"

namespace music {

void registerTrackView(Editor& editor) {
    editor.mainScreen.drawTrackView = drawTrackView;
    editor.mainScreen.handler = trackViewHandler;
    editor.mainScreen.editingKeys = editingKeys;
    editor.dialogs[PasteDialog] = {pasteHandler, pastePainter};
    editor.dialogs[MasterPasteDialog] = {masterPasteHandler, masterPastePainter};
}

} // namespace music
