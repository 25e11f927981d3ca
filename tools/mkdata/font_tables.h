// The fonts made at build time from the X11 misc-fixed bitmap fonts (see generator/).
#pragma once

#include <array>
#include <cstdint>

namespace mkdata {

// SMALL.FNT: 256 glyphs of 8 rows (bit 7 leftmost), 256 advances, the glyph height.
constexpr int SmallFontBytes = 2305;
extern const std::array<uint8_t, SmallFontBytes> SmallFontFile;

// Narrow capitals for the labels painted into the interface pages: 8 row bytes per code
// (TinyGlyphHeight of them used) and the advance of each code.
extern const std::array<uint8_t, 256 * 8> TinyGlyphRows;
extern const std::array<uint8_t, 256> TinyGlyphWidths;
extern const int TinyGlyphHeight;

} // namespace mkdata
