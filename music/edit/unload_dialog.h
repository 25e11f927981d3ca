// The unload samples dialog, state 11: tick the sample slots whose WAV files are forgotten.
#pragma once

namespace music {

struct Editor;

void unloadSamplesHandler(Editor& editor);
void unloadSamplesPainter(Editor& editor);
// The slot list has the focus (and no message is shown in the dialog's place).
bool unloadListFocused(const Editor& editor);

} // namespace music
