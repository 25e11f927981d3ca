// Mode 7 ("PALETTE EFFECTS AND TRANSLUCENCY:"): the level's background and tile fades, the
// two colour rotations, and the eight translucent colours with their opacity and the range of
// colours their mixes may map to, shown over a moving colour bar. "REFRESH ALL!" rebuilds the
// translucency table from the new settings.
#pragma once

#include "level/controls/editor.h"

namespace level {

void effectsModeInput(Editor& editor);
void drawEffectsMode(Editor& editor);

} // namespace level
