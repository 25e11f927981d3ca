// The 8x16 glyphs of code page 437, generated at build time from GNU Unifont.
#pragma once

#include <cstdint>

namespace kit::text {

constexpr int GlyphWidth = 8;
constexpr int GlyphHeight = 16;

// Row r of character c is cp437Glyphs[c][r]; bit 7 is the leftmost pixel.
extern const uint8_t cp437Glyphs[256][GlyphHeight];

} // namespace kit::text
