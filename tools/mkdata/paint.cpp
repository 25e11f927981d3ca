/*
 * Draws boxes, discs, rings, ramps, character patterns and bitmap text, and copies rectangles, all
 * pixel by pixel through kit::setByte. Lines, bevels, ramps and text are built from fill, while
 * the round shapes, patterns and copies set their pixels directly. Nothing is remembered between
 * calls except the state a Noise object carries, so a later call simply paints over an earlier
 * one.
 */
#include "tools/mkdata/paint.h"

#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "tools/mkdata/font_tables.h"

namespace mkdata {

namespace {

// A glyph is eight bytes at code * 8, one per row, with the highest bit as the leftmost pixel. A
// height above 8 would run into the next glyph.
void glyphs(int layer, int x, int y, std::string_view text, int colour, int scale,
            const uint8_t* rows, const uint8_t* advances, int height) {
    for (const char character : text) {
        // char may be signed; without the cast, codes above 127 would index before the tables.
        const auto code = static_cast<uint8_t>(character);
        for (int row = 0; row < height; ++row) {
            const uint8_t bits = rows[code * 8 + row];
            for (int column = 0; column < 8; ++column) {
                if (!(bits & (0x80 >> column))) continue;
                fill(layer, x + column * scale, y + row * scale, scale, scale, colour);
            }
        }
        x += advances[code] * scale;
    }
}

int advance(std::string_view text, const uint8_t* advances) {
    int width = 0;
    for (const char character : text) width += advances[static_cast<uint8_t>(character)];
    return width;
}

} // namespace

void fill(int layer, const ArtRect& rect, int colour) {
    fill(layer, rect.x, rect.y, rect.w, rect.h, colour);
}

// Clipped to the layer, unlike the kit's filled box.
void fill(int layer, int x, int y, int width, int height, int colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) kit::setByte(layer, column, row, colour);
    }
}

// The lines lie inside the rectangle, on its outermost pixels.
void outline(int layer, int x, int y, int width, int height, int colour) {
    fill(layer, x, y, width, 1, colour);
    fill(layer, x, y + height - 1, width, 1, colour);
    fill(layer, x, y, 1, height, colour);
    fill(layer, x + width - 1, y, 1, height, colour);
}

void bevel(int layer, int x, int y, int width, int height, int face, int light, int dark) {
    fill(layer, x, y, width, height, face);
    fill(layer, x, y, width, 1, light);
    fill(layer, x, y, 1, height, light);
    // The dark edges come after the light ones and so own the top right and bottom left corners.
    fill(layer, x, y + height - 1, width, 1, dark);
    fill(layer, x + width - 1, y, 1, height, dark);
}

void disc(int layer, int cx, int cy, int radius, int colour) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The extra radius rounds the shape off. Radius 2 has the limit 6, so (2, 1) with 5 is
            // in and (2, 2) with 8 is out; radius 1 gives a full 3 x 3 square.
            if (dx * dx + dy * dy <= radius * radius + radius) {
                kit::setByte(layer, cx + dx, cy + dy, colour);
            }
        }
    }
}

void ring(int layer, int cx, int cy, int radius, int colour) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int d = dx * dx + dy * dy;
            // The lower bound is the limit of a disc one smaller, so a ring fits round that disc
            // with neither gap nor overlap: radius 6 takes the distances 31 to 42.
            if (d <= radius * radius + radius && d > (radius - 1) * (radius - 1) + (radius - 1)) {
                kit::setByte(layer, cx + dx, cy + dy, colour);
            }
        }
    }
}

void verticalRamp(int layer, int x, int y, int width, int height, int first, int count) {
    // The last row stays below first + count. A height of 0 skips the loop and with it the
    // division.
    for (int row = 0; row < height; ++row)
        fill(layer, x, y + row, width, 1, first + row * count / height);
}

void pattern(int layer, int x, int y, std::initializer_list<std::string_view> rows,
             std::string_view key) {
    int colours[256];
    for (int& colour : colours) colour = -1;
    for (size_t at = 0; at + 2 < key.size();) {
        const auto character = static_cast<uint8_t>(key[at]);
        // For "#=23 .=1" the first blank is at 4, which yields "23", and the next pair starts at
        // 5. Pairs need exactly one blank between them, and a blank cannot be a key character.
        size_t end = key.find(' ', at);
        if (end == std::string_view::npos) end = key.size();
        colours[character] = std::atoi(std::string(key.substr(at + 2, end - at - 2)).c_str());
        at = end + 1;
    }
    int row = 0;
    for (std::string_view line : rows) {
        for (size_t column = 0; column < line.size(); ++column) {
            const int colour = colours[static_cast<uint8_t>(line[column])];
            if (colour >= 0) kit::setByte(layer, x + static_cast<int>(column), y + row, colour);
        }
        ++row;
    }
}

// The font data holds 256 glyphs of 8 bytes, then 256 advances from 2048, then the height at 2304.
void smallText(int layer, int x, int y, std::string_view text, int colour, int scale) {
    glyphs(layer, x, y, text, colour, scale, SmallFontFile.data(), SmallFontFile.data() + 2048,
           SmallFontFile[2304]);
}

// This is the width at scale 1; callers multiply it by their own scale.
int smallTextWidth(std::string_view text) {
    return advance(text, SmallFontFile.data() + 2048);
}

void tinyText(int layer, int x, int y, std::string_view text, int colour) {
    glyphs(layer, x, y, text, colour, 1, TinyGlyphRows.data(), TinyGlyphWidths.data(),
           TinyGlyphHeight);
}

int tinyTextWidth(std::string_view text) {
    return advance(text, TinyGlyphWidths.data());
}

// Runs from the top left, so an overlapping copy within one layer only works when the target lies
// above, or to the left on the same rows.
void copyRect(int fromLayer, int x, int y, int width, int height, int toLayer, int toX, int toY) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            kit::setByte(toLayer, toX + column, toY + row,
                         kit::getByte(fromLayer, x + column, y + row));
        }
    }
}

int Noise::next(int range) {
    state = state * 1664525u + 1013904223u;
    // Takes the upper 16 bits, as the low bits of such a generator repeat quickly. The range must
    // be 1 to 65536 for each value to be reachable.
    return static_cast<int>((state >> 16) % static_cast<unsigned>(range));
}

} // namespace mkdata
