// The paste dialog (PasteDialog: destination track and timing) and the master paste dialog
// (MasterPasteDialog: start time), both ending in PasteInto.
#pragma once

namespace music {

struct Editor;

void pasteHandler(Editor& editor);
void pastePainter(Editor& editor);
void masterPasteHandler(Editor& editor);
void masterPastePainter(Editor& editor);

} // namespace music
