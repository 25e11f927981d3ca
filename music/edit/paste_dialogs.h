// The paste dialog (state 12: destination track and timing) and the master paste dialog
// (state 14: start time), both ending in PasteInto.
#pragma once

namespace music {

struct Editor;

void pasteHandler(Editor& editor);
void pastePainter(Editor& editor);
void masterPasteHandler(Editor& editor);
void masterPastePainter(Editor& editor);

} // namespace music
