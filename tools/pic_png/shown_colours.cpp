/*
 * Builds a picture's palette in two passes, a fixed base first and then the picture's own rows
 * over it, and packs the finished palette for a PNG. The order counts: the base writes every
 * index, so it would wipe out rows read earlier.
 */
#include "tools/pic_png/shown_colours.h"

#include "kit/text/graphics_screen_render.h"
#include "level/data/level_files.h"

namespace pic_png {

level::Palette fixedColours(const Picture& picture) {
    level::Palette palette{};
    for (int i = 0; i < level::PaletteColours; ++i) level::setTitleRampColour(palette, i);
    if (picture.kind == PictureKind::TitlePage)
        level::setColour(palette, 255, 63, 63, 63); // as the title screen sets it
    else
        level::setFixedInterfaceColours(palette);
    return palette;
}

level::Palette shownColours(const Picture& picture, int layer) {
    level::Palette palette = fixedColours(picture);
    level::readPaletteRows(layer, palette, picture.firstColour, picture.colourCount);
    return palette;
}

std::vector<uint32_t> pngColours(const level::Palette& palette) {
    std::vector<uint32_t> colours(level::PaletteColours);
    for (size_t i = 0; i < colours.size(); ++i) {
        // Each index owns three neighbouring entries, so index 10 takes its red, green and blue
        // from 30, 31 and 32.
        colours[i] = 0xFF000000u | kit::text::dacTo8Bit(palette[3 * i]) << 16 |
                     kit::text::dacTo8Bit(palette[3 * i + 1]) << 8 |
                     kit::text::dacTo8Bit(palette[3 * i + 2]);
    }
    return colours;
}

} // namespace pic_png
