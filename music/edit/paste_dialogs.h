// The paste dialog (PasteDialog: destination track and timing) and the master paste dialog
// (MasterPasteDialog: start time), both ending in PasteInto.
#pragma once

namespace music {

struct Editor;

void pasteHandler(Editor& editor);
void pastePainter(Editor& editor);
// The paste dialog's destination list has the focus.
bool pasteListFocused(const Editor& editor);
void masterPasteHandler(Editor& editor);
void masterPastePainter(Editor& editor);

} // namespace music
