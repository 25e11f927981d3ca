// The sequencer as the editor's pass loop calls it.
#pragma once

namespace music {

struct Editor;

// One sequencer tick on the editor's project; a master jump or measure break stops the
// playback while a recording is in progress.
void sequencerTick(Editor& editor);

} // namespace music
