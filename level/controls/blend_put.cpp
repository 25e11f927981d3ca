#include "level/controls/blend_put.h"

#include <algorithm>

#include "kit/kit.h"

namespace level {

namespace {

constexpr int TileSide = 16;
constexpr int BlockHeaderBytes = 4;
constexpr int FirstBlendColour = 129;
constexpr int LastBlendColour = 136;

} // namespace

// Row r goes to the bytes from x + 320 (y + r) on, as the kit's fast put does, so a tile over
// a side edge wraps into the next row; bytes that would fall outside the layer are dropped.
void blendPut(int layer, int x, int y, const SpriteBlock& image, const BlendTableType& table) {
    uint8_t* frame = kit::mapLayer(layer);
    if (frame == nullptr) return;
    const uint8_t* pixels = image.data() + BlockHeaderBytes;
    for (int r = 0; r < TileSide; ++r, pixels += TileSide) {
        const long long start = x + (static_cast<long long>(y) + r) * kit::ScreenWidth;
        const int first = static_cast<int>(std::clamp<long long>(-start, 0, TileSide));
        const int last =
            static_cast<int>(std::clamp<long long>(kit::LayerSize - start, 0, TileSide));
        for (int k = first; k < last; ++k) {
            const int s = pixels[k];
            if (s == 0) continue;
            uint8_t& d = frame[start + k];
            if (s < FirstBlendColour || s > LastBlendColour) {
                d = static_cast<uint8_t>(s);
                continue;
            }
            const int result = table[static_cast<size_t>((s - FirstBlendColour) * 256 + d)];
            if (result != 0) d = static_cast<uint8_t>(result);
        }
    }
}

} // namespace level
