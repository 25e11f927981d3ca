/*
 * Limits the picture editor's current colour and changes single colour components, keeping both
 * palettes in step.
 */
#include "level/picture/picture_colours.h"

#include <algorithm>

namespace level {

int pictureColour(int colour) {
    if (colour == 0) return 0;
    return std::clamp(colour, BackgroundFirstColour, TileSetFirstColour + PictureColours - 1);
}

bool changeComponent(LevelData& data, int colour, int component, int delta) {
    if (colour <= 0 || colour >= PaletteColours) return false;
    int rgb[3];
    // Read from the base palette because fades and rotations alter the working one.
    for (int c = 0; c < 3; ++c) rgb[c] = data.basePalette[static_cast<size_t>(colour * 3 + c)];
    rgb[component] += delta;
    setColour(data.basePalette, colour, rgb[0], rgb[1], rgb[2]);
    setColour(data.workPalette, colour, rgb[0], rgb[1], rgb[2]);
    return true;
}

} // namespace level
