#include "kit/core/draw_state.h"
#include "kit/kit.h"

#include <cstring>
#include <vector>

namespace kit {

namespace {

struct Seed {
    int x, y;
};

// Pushes one seed for every run of `from` pixels of row y between left and right.
void seedRuns(const uint8_t* row, int y, int left, int right, uint8_t from,
              std::vector<Seed>& pending) {
    for (int x = left; x <= right; ++x) {
        if (row[x] != from) continue;
        pending.push_back({x, y});
        while (x <= right && row[x] == from) ++x;
    }
}

} // namespace

// 4-connected fill of the seed's colour, kept inside the clip box. A scanline fill: each seed
// grows to its whole run of the row, which is recoloured at once (which also marks it seen,
// since the new colour differs from the old one), and the rows above and below get one seed
// per run they share with it. Its own stack, so any region size is safe.
void floodFill(int layer, int x, int y, int colour) {
    uint8_t* memory = mapLayer(layer);
    if (!memory || draw::clipped(x, y)) return;
    const uint8_t from = memory[x + ScreenWidth * y];
    const auto to = static_cast<uint8_t>(colour);
    if (from == to) return;

    const draw::ClipBox box = draw::clipBox();
    std::vector<Seed> pending;
    pending.reserve(256);
    pending.push_back({x, y});
    while (!pending.empty()) {
        const Seed seed = pending.back();
        pending.pop_back();
        uint8_t* row = memory + ScreenWidth * seed.y;
        if (row[seed.x] != from) continue; // filled through another seed since
        int left = seed.x, right = seed.x;
        while (left > box.x1 && row[left - 1] == from) --left;
        while (right < box.x2 && row[right + 1] == from) ++right;
        std::memset(row + left, to, static_cast<size_t>(right - left + 1));
        if (seed.y > box.y1) seedRuns(row - ScreenWidth, seed.y - 1, left, right, from, pending);
        if (seed.y < box.y2) seedRuns(row + ScreenWidth, seed.y + 1, left, right, from, pending);
    }
}

} // namespace kit
