#include "kit/core/draw_state.h"
#include "kit/core/file_bytes.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>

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
    const draw::ClipBox clip = draw::clipBox(); // a copy: tested for every pixel below
    for (const char character : text) {
        const auto code = static_cast<uint8_t>(character);
        for (int row = 0; row < glyphHeight; ++row) {
            const long long py = static_cast<long long>(y) + row;
            const uint8_t bits = glyphs[code * 8 + row];
            if (bits == 0) continue;
            for (int column = 0; column < 8; ++column) {
                const long long px = penX + column;
                // The clip box always lies inside the screen.
                if (!(bits & (0x80 >> column)) || px < clip.x1 || px > clip.x2 || py < clip.y1 ||
                    py > clip.y2)
                    continue;
                memory[px + ScreenWidth * py] = static_cast<uint8_t>(colour);
            }
        }
        penX += widths[code];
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
