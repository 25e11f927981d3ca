/*
 * Draws one map cell by asking cellLook what a code shows at a tick and handing the answer to the
 * matching kit or blend put.
 */
#include "level/map/cell_draw.h"

#include "kit/kit.h"
#include "level/map/cell_code.h"

namespace level {

namespace {

constexpr int TileSide = 16;

} // namespace

void drawCell(int layer, int x, int y, int code, int tick, const LevelData& data) {
    const CellLook look = cellLook(code, tick);
    // Images are numbered from 1, so image 5 is tileImages[4]; the lookup waits until a case needs
    // it, because an empty cell or a box uses no image.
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
