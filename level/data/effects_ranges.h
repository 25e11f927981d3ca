// The ranges of a level's palette-effect settings. A level read from the map planes is held to
// them at once, which is no change of the level: the effects of every mode then run inside the
// background and the tile colours, and mode 7 shows what it would keep. Mode 7 holds the values
// it edits by the same rules after each action.
#pragma once

#include "level/data/level_settings.h"

namespace level {

// Opacity 0..100 and the range 48..223 of translucent colour k (0..7).
void holdTranslucentColour(LevelSettings& settings, int k);
// The fade targets 0..63 and steps 0..255; the rotations inside the background colours
// 64..127 and the tile colours 128..191.
void holdFadesAndRotations(LevelSettings& settings);
// Both, for every translucent colour.
void holdEffectRanges(LevelSettings& settings);

} // namespace level
