/*
 * Replaces a plain tile code by the one its image calls for, found by counting the image's
 * non-zero pixels, for a single cell or a whole map column.
 */
#include "level/map/normalise.h"

#include <algorithm>

namespace level {

namespace {

constexpr int BlockHeaderBytes = 4;
constexpr int TilePixelCount = 16 * 16;

int opaquePixels(const SpriteBlock& image) {
    const auto pixels = image.begin() + BlockHeaderBytes;
    return TilePixelCount -
           static_cast<int>(std::count(pixels, pixels + TilePixelCount, uint8_t{0}));
}

} // namespace

int16_t normaliseCell(int16_t code, const TileImages& images) {
    // This test also guards the index below: code 0 or 217 would look outside the 216 images.
    if (code < PlainTileFirst || code > PlainTileLast) return code;
    const int opaque = opaquePixels(images[static_cast<size_t>(code - 1)]);
    if (opaque == TilePixelCount) return static_cast<int16_t>(code + FastPutOffset);
    if (opaque == 0) return 0;
    return code;
}

void normaliseColumn(TileMap& map, const TileImages& images, int column) {
    for (int row = 0; row < NormaliseRows; ++row) {
        for (int plane = 0; plane < TilePlanes; ++plane) {
            int16_t& cell = tileCell(map, plane, column, row);
            // A second run with the same images changes nothing, since 0 and the fast-put codes
            // lie outside 1..216.
            cell = normaliseCell(cell, images);
        }
    }
}

} // namespace level
