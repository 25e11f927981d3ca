#include "level/map/cell_draw.h"

#include "kit/kit.h"
#include "level/map/cell_code.h"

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
    for (int r = 0; r < TileSide; ++r) {
        const long long start = x + (static_cast<long long>(y) + r) * kit::ScreenWidth;
        for (int k = 0; k < TileSide; ++k) {
            const long long at = start + k;
            if (at < 0 || at >= kit::LayerSize) continue;
            const int s = pixels[r * TileSide + k];
            uint8_t& d = frame[at];
            const int result = s >= FirstBlendColour && s <= LastBlendColour
                                   ? table[static_cast<size_t>((s - FirstBlendColour) * 256 + d)]
                                   : s;
            if (result != 0) d = static_cast<uint8_t>(result);
        }
    }
}

void drawCell(int layer, int x, int y, int code, int tick, const LevelData& data) {
    const CellLook look = cellLook(code, tick);
    const auto image = [&]() -> const SpriteBlock& {
        return data.tileImages[static_cast<size_t>(look.image - 1)];
    };
    switch (look.put) {
    case PutKind::Nothing:
        return;
    case PutKind::Transparent:
        kit::setTransparent();
        kit::put(layer, x, y, image().data());
        return;
    case PutKind::Blend:
        blendPut(layer, x, y, image(), data.blendTable);
        return;
    case PutKind::Fast:
        kit::fastPut(layer, x, y, image().data());
        return;
    case PutKind::Box:
        kit::filledBox(layer, x, y, x + TileSide - 1, y + TileSide - 1, look.colour);
        return;
    }
}

} // namespace level
