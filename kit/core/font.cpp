#include "kit/core/draw_state.h"
#include "kit/core/file_bytes.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace kit {

namespace {

// SMALL.FNT: 256 glyphs of 8 row bytes (bit 7 leftmost), 256 widths, the glyph height.
constexpr size_t GlyphBytes = 256 * 8;
constexpr size_t FontFileSize = GlyphBytes + 256 + 1;
constexpr int MaxGlyphHeight = 8;

std::array<uint8_t, GlyphBytes> glyphs{};
std::array<uint8_t, 256> widths{};
int glyphHeight = 0;

// Row byte -> the eight pixels it sets as byte masks, leftmost pixel in the lowest byte.
constexpr std::array<uint64_t, 256> RowMasks = [] {
    std::array<uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int column = 0; column < 8; ++column)
            if (bits & (0x80 >> column)) masks[size_t(bits)] |= uint64_t{0xFF} << (8 * column);
    return masks;
}();

// Draws the set bits of one glyph row, eight bytes at once.
void drawWholeRow(uint8_t* at, uint8_t bits, uint8_t colour) {
    const uint64_t mask = RowMasks[bits];
    uint64_t pixels;
    std::memcpy(&pixels, at, 8);
    pixels = (pixels & ~mask) | (mask & (0x0101010101010101ULL * colour));
    std::memcpy(at, &pixels, 8);
}

} // namespace

int loadFont(std::string_view file) {
    std::vector<uint8_t> bytes;
    // Bytes past the font are never looked at.
    Status status = static_cast<Status>(readFile(file, FontFileSize, bytes));
    if (status == Status::Ok && bytes.size() < FontFileSize) status = Status::FileReadError;
    setStatus(status);
    if (status != Status::Ok) return static_cast<int>(status);
    std::copy_n(bytes.begin(), GlyphBytes, glyphs.begin());
    std::copy_n(bytes.begin() + GlyphBytes, 256, widths.begin());
    // A glyph has only 8 rows; a larger height byte draws those 8.
    glyphHeight = std::min<int>(bytes[FontFileSize - 1], MaxGlyphHeight);
    return 0;
}

// The width table is the advance: glyphs carry their own spacing, none is added between
// characters. All 8 columns of a glyph are drawn, clipped to the clip box.
void print(int layer, std::string_view text, int x, int y, int colour) {
    uint8_t* memory = mapLayer(layer);
    if (!memory) return;
    if (x == CentreX) x = (ScreenWidth - textWidth(text)) / 2;
    long long penX = x;
    const draw::ClipBox clip = draw::clipBox(); // a copy: the loops below read it often
    // The glyph rows inside the clip box, the same for every character.
    const int firstRow =
        static_cast<int>(std::clamp<long long>(clip.y1 - static_cast<long long>(y), 0, 8));
    const int endRow = static_cast<int>(
        std::clamp<long long>(clip.y2 - static_cast<long long>(y) + 1, 0, glyphHeight));
    for (const char character : text) {
        const auto code = static_cast<uint8_t>(character);
        const long long left = penX;
        penX += widths[code];
        // The glyph's columns inside the clip box, as a row byte (bit 7 leftmost).
        uint8_t columns = 0xFF;
        if (left < clip.x1 || left + 7 > clip.x2) {
            columns = 0;
            for (int column = 0; column < 8; ++column)
                if (left + column >= clip.x1 && left + column <= clip.x2)
                    columns |= static_cast<uint8_t>(0x80 >> column);
        }
        if (columns == 0) continue;
        for (int row = firstRow; row < endRow; ++row) {
            const uint8_t bits = glyphs[code * 8 + row] & columns;
            if (bits == 0) continue;
            const long long at = (static_cast<long long>(y) + row) * ScreenWidth + left;
            // Eight bytes at once where they lie in the layer; bytes outside the clip box keep
            // their value because their bits are clear.
            if constexpr (std::endian::native == std::endian::little) {
                if (at >= 0 && at + 8 <= LayerSize) {
                    drawWholeRow(memory + at, bits, static_cast<uint8_t>(colour));
                    continue;
                }
            }
            for (int column = 0; column < 8; ++column)
                if (bits & (0x80 >> column)) memory[at + column] = static_cast<uint8_t>(colour);
        }
    }
}

int textWidth(std::string_view text) {
    int width = 0;
    for (const char character : text) width += widths[static_cast<uint8_t>(character)];
    return width;
}

void reset::font() {
    glyphs.fill(0);
    widths.fill(0);
    glyphHeight = 0;
}

} // namespace kit
