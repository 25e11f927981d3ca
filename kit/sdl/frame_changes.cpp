#include "kit/sdl/frame_changes.h"

#include <algorithm>

namespace kit::sdl {

namespace {

bool rowDiffers(const uint8_t* row, const uint8_t* shownRow, int width, const bool* recoloured) {
    for (int x = 0; x < width; ++x) {
        if (row[x] != shownRow[x] || recoloured[row[x]]) return true;
    }
    return false;
}

} // namespace

RowRuns changedRows(const uint8_t* indices, const uint8_t* shown, int width, int height,
                    const uint8_t* palette, const uint8_t* shownPalette) {
    bool recoloured[256];
    bool anyRecoloured = false;
    for (int i = 0; i < 256; ++i) {
        recoloured[i] = !std::equal(palette + 3 * i, palette + 3 * i + 3, shownPalette + 3 * i);
        anyRecoloured = anyRecoloured || recoloured[i];
    }
    RowRuns runs;
    for (int y = 0; y < height; ++y) {
        const long offset = static_cast<long>(y) * width;
        const bool differs =
            anyRecoloured ? rowDiffers(indices + offset, shown + offset, width, recoloured)
                          : !std::equal(indices + offset, indices + offset + width, shown + offset);
        if (!differs) continue;
        if (!runs.empty() && runs.back().last == y)
            runs.back().last = y + 1;
        else
            runs.push_back({y, y + 1});
    }
    return runs;
}

} // namespace kit::sdl
