// Real-time recording: the recording dialog (its piano, playback, take undo and options) and
// the small window shown while a take is being recorded.
#pragma once

namespace music {

struct Editor;

void recordDialogHandler(Editor& editor);
void recordDialogPainter(Editor& editor);
void recordingHandler(Editor& editor);
void recordingPainter(Editor& editor);

} // namespace music
