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

RowBand changedRows(const uint8_t* indices, const uint8_t* shown, int width, int height,
                    const uint8_t* palette, const uint8_t* shownPalette) {
    bool recoloured[256];
    bool anyRecoloured = false;
    for (int i = 0; i < 256; ++i) {
        recoloured[i] = !std::equal(palette + 3 * i, palette + 3 * i + 3, shownPalette + 3 * i);
        anyRecoloured = anyRecoloured || recoloured[i];
    }
    auto differs = [&](int y) {
        const long offset = static_cast<long>(y) * width;
        if (!anyRecoloured)
            return !std::equal(indices + offset, indices + offset + width, shown + offset);
        return rowDiffers(indices + offset, shown + offset, width, recoloured);
    };
    RowBand band;
    int first = 0;
    while (first < height && !differs(first)) ++first;
    if (first == height) return band;
    int last = height;
    while (last > first + 1 && !differs(last - 1)) --last;
    band.first = first;
    band.last = last;
    return band;
}

} // namespace kit::sdl
