#include "kit/core/draw_state.h"
#include "kit/kit.h"

#include <vector>

namespace kit {

// 4-connected fill of the seed's colour, kept inside the clip box. Uses its own stack of
// pixels, so any region size is safe. Each pixel is recoloured when it is pushed, which
// also marks it as seen (the new colour differs from the old one).
void floodFill(int layer, int x, int y, int colour) {
    uint8_t* memory = mapLayer(layer);
    if (!memory || draw::clipped(x, y)) return;
    const uint8_t from = memory[x + ScreenWidth * y];
    const auto to = static_cast<uint8_t>(colour);
    if (from == to) return;

    std::vector<int> pending;
    const auto visit = [&](int px, int py) {
        if (draw::clipped(px, py)) return;
        uint8_t& pixel = memory[px + ScreenWidth * py];
        if (pixel != from) return;
        pixel = to;
        pending.push_back(px + ScreenWidth * py);
    };
    visit(x, y);
    while (!pending.empty()) {
        const int offset = pending.back();
        pending.pop_back();
        const int px = offset % ScreenWidth, py = offset / ScreenWidth;
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
    }
}

} // namespace kit
