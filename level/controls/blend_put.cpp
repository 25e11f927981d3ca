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

// Eight bytes of a row: the high bit of each byte set where that byte is 129..136.
inline uint64_t translucentBytes(uint64_t s) {
    constexpr uint64_t Ones = 0x0101010101010101ULL, High = Ones * 0x80, Low = Ones * 0x7F;
    const uint64_t shifted = s ^ High; // 129..136 become 1..8
    const uint64_t nonZero = (((shifted & Low) + Low) | shifted) & High;
    const uint64_t belowNine = ~(((shifted & Low) + Ones * (0x7F - 8)) | shifted) & High;
    return nonZero & belowNine;
}

// Eight bytes put over eight, colour 0 leaving the byte below: a byte's high bit of
// `nonZero` is set when any of its bits is, and spreads to a byte mask.
inline uint64_t transparentBytes(uint64_t s, uint64_t d) {
    constexpr uint64_t Low = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t nonZero = (((s & Low) + Low) | s) & ~Low;
    const uint64_t mask = (nonZero >> 7) * 0xFF;
    return (s & mask) | (d & ~mask);
}

// A row wholly inside the layer. Tiles are mostly rows of one colour or rows without
// translucent colours; those take short paths (one table row for the whole row, or eight
// bytes at a time). The row is read and written whole so that the table reads of its pixels
// do not wait on each other's stores.
void blendRow(uint8_t* target, const uint8_t* source, const int16_t* table) {
    uint64_t left, right, belowLeft, belowRight;
    std::memcpy(&left, source, 8);
    std::memcpy(&right, source + 8, 8);
    std::array<uint8_t, TileSide> under, over;
    std::memcpy(under.data(), target, TileSide);
    const unsigned first = source[0];
    const unsigned k = first - FirstBlendColour;
    if (left == right && left == first * 0x0101010101010101ULL && k < BlendColours) {
        const int16_t* row = table + k * 256;
        for (int i = 0; i < TileSide; ++i) {
            const int result = row[under[i]];
            over[i] = result != 0 ? static_cast<uint8_t>(result) : under[i];
        }
    } else if ((translucentBytes(left) | translucentBytes(right)) == 0) {
        std::memcpy(&belowLeft, under.data(), 8);
        std::memcpy(&belowRight, under.data() + 8, 8);
        belowLeft = transparentBytes(left, belowLeft);
        belowRight = transparentBytes(right, belowRight);
        std::memcpy(over.data(), &belowLeft, 8);
        std::memcpy(over.data() + 8, &belowRight, 8);
    } else {
        for (int i = 0; i < TileSide; ++i) over[i] = blended(source[i], under[i], table);
    }
    std::memcpy(target, over.data(), TileSide);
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
