#include "kit/kit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kit {

// The whole buffer moves by dx + 320 dy bytes (so a horizontal move wraps into the next
// row); bytes with no source keep what they held.
void scrollLayer(int layer, int dx, int dy) {
    uint8_t* memory = mapLayer(layer);
    if (!memory) return;
    const long long shift = dx + static_cast<long long>(ScreenWidth) * dy;
    if (shift == 0 || std::llabs(shift) >= LayerSize) return;
    const auto distance = static_cast<size_t>(std::llabs(shift));
    if (shift > 0)
        std::memmove(memory + distance, memory, LayerSize - distance);
    else
        std::memmove(memory, memory + distance, LayerSize - distance);
}

// Moves the rectangle's content one pixel; the line it leaves keeps its old values. The
// rectangle is limited to the layer.
void scrollArea(int layer, int x1, int y1, int x2, int y2, int direction) {
    uint8_t* memory = mapLayer(layer);
    if (!memory) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenWidth - 1);
    y2 = std::min(y2, ScreenHeight - 1);
    if (x1 > x2 || y1 > y2) return;
    const size_t width = x2 - x1 + 1;
    const auto row = [&](int y) { return memory + x1 + ScreenWidth * y; };
    switch (direction) {
    case 0:
        for (int y = y1; y < y2; ++y) std::memcpy(row(y), row(y + 1), width);
        break;
    case 1:
        for (int y = y2; y > y1; --y) std::memcpy(row(y), row(y - 1), width);
        break;
    case 2:
        for (int y = y1; y <= y2; ++y) std::memmove(row(y), row(y) + 1, width - 1);
        break;
    case 3:
        for (int y = y1; y <= y2; ++y) std::memmove(row(y) + 1, row(y), width - 1);
        break;
    default:
        break;
    }
}

} // namespace kit
