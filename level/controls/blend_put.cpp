#include "level/controls/blend_put.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "kit/kit.h"

namespace level {

namespace {

constexpr int TileSide = 16;
constexpr int BlockHeaderBytes = 4;
constexpr unsigned FirstBlendColour = 129;
constexpr unsigned BlendColours = 8; // 129..136

// The rule for one pixel s put over d, without branches: the table is always read (row 0
// for plain colours) and the result chosen, so tiles that mix translucent and plain colours
// cost no mispredictions.
inline uint8_t blended(unsigned s, uint8_t d, const int16_t* table) {
    const unsigned k = s - FirstBlendColour;
    const bool translucent = k < BlendColours;
    const int looked = table[(translucent ? k : 0) * 256 + d];
    const int result = translucent ? looked : static_cast<int>(s); // colour 0 gives 0
    return result != 0 ? static_cast<uint8_t>(result) : d;
}

// A row wholly inside the layer, read once and written straight back (a copy put together
// elsewhere and read back whole would wait on its own stores). Tiles are mostly rows without
// translucent colours or rows of one translucent colour; those take short paths: sixteen
// bytes at once through the compiler's byte vectors, or one table row for the whole row.
void blendRow(uint8_t* target, const uint8_t* source, const int16_t* table) {
    using Row = uint8_t __attribute__((vector_size(TileSide)));
    Row over, under;
    std::memcpy(&over, source, TileSide);
    std::memcpy(&under, target, TileSide);
    const auto translucent =
        over - static_cast<uint8_t>(FirstBlendColour) < static_cast<uint8_t>(BlendColours);
    uint64_t anyTranslucent[2];
    std::memcpy(anyTranslucent, &translucent, TileSide);
    if ((anyTranslucent[0] | anyTranslucent[1]) == 0) {
        under = over == 0 ? under : over;
        std::memcpy(target, &under, TileSide);
        return;
    }
    std::array<uint8_t, TileSide> below;
    std::memcpy(below.data(), &under, TileSide);
    const auto same = over == source[0];
    uint64_t allSame[2];
    std::memcpy(allSame, &same, TileSide);
    if ((allSame[0] & allSame[1]) == ~uint64_t{0}) {
        const int16_t* row = table + (source[0] - FirstBlendColour) * 256;
        std::array<uint8_t, TileSide> blendedRow; // built in registers, stored at once
        for (int i = 0; i < TileSide; ++i) {
            const int result = row[below[i]];
            blendedRow[i] = result != 0 ? static_cast<uint8_t>(result) : below[i];
        }
        std::memcpy(target, blendedRow.data(), TileSide);
        return;
    }
    for (int i = 0; i < TileSide; ++i) target[i] = blended(source[i], below[i], table);
}

} // namespace

// Row r goes to the bytes from x + 320 (y + r) on, as the kit's fast put does, so a tile over
// a side edge wraps into the next row; bytes that would fall outside the layer are dropped.
void blendPut(int layer, int x, int y, const SpriteBlock& image, const BlendTableType& table) {
    uint8_t* frame = kit::mapLayer(layer);
    if (frame == nullptr) return;
    const uint8_t* pixels = image.data() + BlockHeaderBytes;
    for (int r = 0; r < TileSide; ++r, pixels += TileSide) {
        const long long start = x + (static_cast<long long>(y) + r) * kit::ScreenWidth;
        if (start >= 0 && start + TileSide <= kit::LayerSize) {
            blendRow(frame + start, pixels, table.data());
            continue;
        }
        const int first = static_cast<int>(std::clamp<long long>(-start, 0, TileSide));
        const int last =
            static_cast<int>(std::clamp<long long>(kit::LayerSize - start, 0, TileSide));
        for (int k = first; k < last; ++k)
            frame[start + k] = blended(pixels[k], frame[start + k], table.data());
    }
}

} // namespace level
