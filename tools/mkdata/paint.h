// Small drawing helpers for the starter art, on top of the kit's drawing calls.
#pragma once

#include <initializer_list>
#include <string_view>

#include "tools/mkdata/art_rects.h"

namespace mkdata {

void fill(int layer, const ArtRect& rect, int colour);
void fill(int layer, int x, int y, int width, int height, int colour);
void outline(int layer, int x, int y, int width, int height, int colour);
// A raised bevel: light top and left edges, dark bottom and right edges, face inside.
void bevel(int layer, int x, int y, int width, int height, int face, int light, int dark);
void disc(int layer, int cx, int cy, int radius, int colour);
void ring(int layer, int cx, int cy, int radius, int colour);
// Vertical ramp: row r of the rectangle gets first + r * count / height.
void verticalRamp(int layer, int x, int y, int width, int height, int first, int count);

// ASCII art: each character of a row is looked up in `key` as pairs "c=colour" separated by
// blanks, e.g. "#=6 o=4"; a character not in the key leaves the pixel alone.
void pattern(int layer, int x, int y, std::initializer_list<std::string_view> rows,
             std::string_view key);

// Text in the font of SMALL.FNT (proportional, 8 rows) and in the tiny label font.
void smallText(int layer, int x, int y, std::string_view text, int colour, int scale = 1);
int smallTextWidth(std::string_view text);
void tinyText(int layer, int x, int y, std::string_view text, int colour);
int tinyTextWidth(std::string_view text);

// Copies a rectangle within or between layers (opaque).
void copyRect(int fromLayer, int x, int y, int width, int height, int toLayer, int toX, int toY);

// Deterministic pseudo-random numbers for textures: the same seed gives the same sequence.
struct Noise {
    unsigned state;
    int next(int range); // 0 .. range - 1
};

} // namespace mkdata
