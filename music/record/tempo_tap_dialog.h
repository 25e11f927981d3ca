// The tempo tap pad: tap a beat on any key or with the mouse and read the tempo.
#pragma once

namespace music {

struct Editor;

void tempoTapHandler(Editor& editor);
void tempoTapPainter(Editor& editor);

} // namespace music
