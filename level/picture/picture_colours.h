// The picture editor's colours: the current colour's range and the RGB arrows.
#pragma once

#include "level/data/level_data.h"

namespace level {

// A current colour other than 0 is kept to the pictures' colours 64..191.
int pictureColour(int colour);

// Changes one component (0 R, 1 G, 2 B) of the base colour by delta and writes the colour to
// both palettes, each component clamped to 0..63. Colour 0 is never changed. Returns whether
// the colour was written.
bool changeComponent(LevelData& data, int colour, int component, int delta);

} // namespace level
