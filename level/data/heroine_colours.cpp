/*
 * Picks one of two four-step colour ramps by a demo record's word 10 and writes it to the palette
 * it is given.
 */
#include "level/data/heroine_colours.h"

namespace level {

// k must be 0..3, as it indexes the demo records directly.
void setHeroineColours(Palette& palette, const DemoVariables& demos, int k) {
    constexpr int Colours[] = {28, 32, 35, 38};
    constexpr uint8_t Grey[4][3] = {{16, 16, 16}, {32, 32, 32}, {48, 48, 48}, {63, 63, 63}};
    constexpr uint8_t Pink[4][3] = {{24, 6, 20}, {37, 10, 30}, {51, 16, 41}, {55, 37, 51}};
    const bool grey = demos[static_cast<size_t>(k)][10] != 0;
    for (int c = 0; c < 4; ++c) {
        const uint8_t* rgb = grey ? Grey[c] : Pink[c];
        setColour(palette, Colours[c], rgb[0], rgb[1], rgb[2]);
    }
}

} // namespace level
