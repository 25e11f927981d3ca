#include "level/data/palette.h"

#include <algorithm>
#include <cassert>

namespace level {

void setColour(Palette& palette, int index, int red, int green, int blue) {
    assert(index >= 0 && index < PaletteColours);
    uint8_t* rgb = &palette[static_cast<size_t>(index) * 3];
    rgb[0] = static_cast<uint8_t>(std::clamp(red, 0, 63));
    rgb[1] = static_cast<uint8_t>(std::clamp(green, 0, 63));
    rgb[2] = static_cast<uint8_t>(std::clamp(blue, 0, 63));
}

void blackOut(Palette& palette) {
    palette.fill(0);
}

void setTitleRampColour(Palette& palette, int index) {
    setColour(palette, index, index / 6, index / 6, index / 4);
}

void setFixedInterfaceColours(Palette& palette) {
    // 224..252 are the values the title screen left there; setting them again here keeps the
    // palette the same whether or not the title screen ran.
    for (int i = 224; i <= 252; ++i) setTitleRampColour(palette, i);
    setColour(palette, 253, 63, 0, 0);
    setColour(palette, 254, 0, 63, 0);
    setColour(palette, 255, 0, 0, 63);
}

Palette fadedPalette(const Palette& palette, int level) {
    assert(level >= 0 && level <= 63);
    Palette faded{};
    for (size_t i = 0; i < faded.size(); ++i) {
        const int remaining = palette[i] * (63 - level); // 63 times the exact result
        faded[i] = static_cast<uint8_t>((2 * remaining + 63) / 126);
    }
    return faded;
}

} // namespace level
