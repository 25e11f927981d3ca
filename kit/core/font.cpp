#include "kit/core/draw_state.h"
#include "kit/core/file_bytes.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kit {

namespace {

// SMALL.FNT: 256 glyphs of 8 row bytes (bit 7 leftmost), 256 widths, the glyph height.
constexpr size_t GlyphBytes = 256 * 8;
constexpr size_t FontFileSize = GlyphBytes + 256 + 1;
constexpr int MaxGlyphHeight = 8;

std::array<uint8_t, GlyphBytes> glyphs{};
std::array<uint8_t, 256> widths{};
int glyphHeight = 0;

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
            // One store per pixel and no reads: neighbouring glyphs overlap, and reading
            // bytes just written by the glyph before would wait for those writes.
            const long long at = (static_cast<long long>(y) + row) * ScreenWidth + left + 7;
            for (unsigned rest = bits; rest != 0; rest &= rest - 1)
                memory[at - std::countr_zero(rest)] = static_cast<uint8_t>(colour);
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
