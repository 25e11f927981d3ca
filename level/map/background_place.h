// The background picture behind a view: copied from its layer and moved as BgScrollMode says.
#pragma once

#include "level/data/level_settings.h"

namespace level {

struct LayerShift {
    int dx = 0;
    int dy = 0;
};

// How far the background moves for a view at (viewX, viewY), both 0 or more: by the drift
// position in auto scroll, by a fraction of the view in depth scroll (a speed of 0 leaves it
// where it is), not at all otherwise.
LayerShift backgroundShift(const LevelSettings& settings, int viewX, int viewY);

// Copies the background layer to `frame` and shifts the whole frame with the kit's scroll
// layer (which keeps every byte inside the frame; vacated bytes keep their old values).
void placeBackground(int frame, const LevelSettings& settings, int viewX, int viewY);

} // namespace level
