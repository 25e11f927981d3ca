// Turns the graphics screen (layer 0 and the DAC palette) into pixels; the window and the
// PNG dumps both show it this way.
#pragma once

#include <cstdint>

namespace kit::text {

// 6-bit DAC component (0..63) to 8 bits.
constexpr uint32_t dacTo8Bit(uint8_t component) {
    return (component & 0x3F) * 255u / 63u;
}
// The nearest 6-bit component of an 8-bit one; dacFrom8Bit(dacTo8Bit(c)) is c.
constexpr uint8_t dacFrom8Bit(uint32_t component) {
    return static_cast<uint8_t>(((component & 0xFF) * 63u + 127u) / 255u);
}

// The 256 colours of a 768-byte palette (components 0..63) as 0x00RRGGBB.
void paletteColours(const uint8_t* palette768, uint32_t* colours256);

// Renders 320x200 palette indices through a 768-byte palette (components 0..63) into
// 0x00RRGGBB pixels.
void renderIndexedPixels(const uint8_t* indices, const uint8_t* palette768, uint32_t* rgb);
// Pixels [first, last) only, through the 256 colours of paletteColours (a window redraws the
// pieces that changed, many a pass, with one table).
void renderIndexedPixels(const uint8_t* indices, const uint32_t* colours256, uint32_t* rgb,
                         int first, int last);

// Layer 0 with the current palette.
void renderGraphicsScreen(uint32_t* rgb320x200);

} // namespace kit::text
