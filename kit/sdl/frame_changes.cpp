/*
 * Compares an indexed picture with the one recorded in ShownRows and returns the rows that look
 * different as runs. Each call also replaces the record, so a difference is returned once and the
 * caller has to draw it then.
 */
#include "kit/sdl/frame_changes.h"

#include <algorithm>

namespace kit::sdl {

namespace {

std::bitset<256> coloursOf(const uint8_t* row, int width) {
    std::bitset<256> used;
    for (int x = 0; x < width; ++x) used.set(row[x]);
    return used;
}

} // namespace

RowRuns takeChangedRows(const uint8_t* indices, const uint8_t* palette, int width, int height,
                        ShownRows& shown) {
    const size_t size = static_cast<size_t>(width) * height;
    std::bitset<256> recoloured;
    if (!shown.valid || shown.indices.size() != size) {
        shown.indices.assign(size, 0);
        shown.colours.assign(height, {});
        shown.valid = false; // every row differs from a picture never shown
    } else {
        for (int i = 0; i < 256; ++i) {
            if (!std::equal(palette + 3 * i, palette + 3 * i + 3, shown.palette + 3 * i))
                recoloured.set(i);
        }
    }
    RowRuns runs;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = indices + static_cast<long>(y) * width;
        uint8_t* shownRow = shown.indices.data() + static_cast<long>(y) * width;
        bool differs = false;
        if (!shown.valid || !std::equal(row, row + width, shownRow)) {
            std::copy_n(row, width, shownRow);
            shown.colours[y] = coloursOf(row, width);
            differs = true;
        }
        // The colour set fits the new pixels here: either it was just rebuilt or the row is
        // unchanged. One shared bit means a visible pixel changed colour.
        differs = differs || (shown.colours[y] & recoloured).any();
        if (!differs) continue;
        // `last` is one past the run, so rows 1 and 2 join as {1, 3}, while 2 and 4 stay {2, 3}
        // and {4, 5}.
        if (!runs.empty() && runs.back().last == y)
            runs.back().last = y + 1;
        else
            runs.push_back({y, y + 1});
    }
    std::copy_n(palette, 768, shown.palette);
    shown.valid = true;
    return runs;
}

} // namespace kit::sdl
