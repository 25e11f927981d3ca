/*
 * Turns palette indices into pixels by table lookup: the 768 palette bytes are first packed into
 * 256 colours, so each pixel then costs a single read however large the area.
 */
#include "kit/text/graphics_screen_render.h"

#include "kit/kit.h"

#include <algorithm>
#include <array>

namespace kit::text {

void paletteColours(const uint8_t* palette768, uint32_t* colours256) {
    for (int i = 0; i < 256; ++i) {
        // Red goes to bits 16..23, green to 8..15 and blue to the lowest byte: components 63, 32,
        // 0 become 255, 129, 0, packed as 0xFF8100.
        colours256[i] = dacTo8Bit(palette768[3 * i]) << 16 | dacTo8Bit(palette768[3 * i + 1]) << 8 |
                        dacTo8Bit(palette768[3 * i + 2]);
    }
}

void renderIndexedPixels(const uint8_t* indices, const uint32_t* colours256, uint32_t* rgb,
                         int first, int last) {
    // One i indexes both buffers, so pass their starts, not pointers advanced to `first`.
    for (int i = first; i < last; ++i) rgb[i] = colours256[indices[i]];
}

void renderIndexedPixels(const uint8_t* indices, const uint8_t* palette768, uint32_t* rgb) {
    std::array<uint32_t, 256> colours;
    paletteColours(palette768, colours.data());
    renderIndexedPixels(indices, colours.data(), rgb, 0, LayerSize);
}

void renderGraphicsScreen(uint32_t* rgb320x200) {
    const uint8_t* screen = mapLayer(Screen);
    if (screen == nullptr) { // before kit::init: nothing to show yet
        std::fill_n(rgb320x200, LayerSize, 0u);
        return;
    }
    std::array<uint8_t, 768> palette;
    getPalette(palette.data(), 0, 256);
    renderIndexedPixels(screen, palette.data(), rgb320x200);
}

} // namespace kit::text
