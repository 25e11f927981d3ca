// The unload samples dialog, state 11: tick the sample slots whose WAV files are forgotten.
#pragma once

namespace music {

struct Editor;

void unloadSamplesHandler(Editor& editor);
void unloadSamplesPainter(Editor& editor);

} // namespace music
