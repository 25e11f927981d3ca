// Which rows of the graphics screen differ from the frame last shown, so a present redraws
// only those: a pulsing interface colour changes a few DAC entries, and only the rows that
// use them look different.
#pragma once

#include <cstdint>
#include <vector>

namespace kit::sdl {

struct RowBand {
    int first = 0;
    int last = 0; // one past; first == last: nothing changed
};

using RowRuns = std::vector<RowBand>;

// The runs of rows of a `width` x `height` indexed picture, top to bottom, that hold a pixel
// whose index differs from `shown`, or whose colour changed between the two 768-byte
// palettes. A pulsing outline changes a few rows far apart, so runs, not one band.
RowRuns changedRows(const uint8_t* indices, const uint8_t* shown, int width, int height,
                    const uint8_t* palette, const uint8_t* shownPalette);

} // namespace kit::sdl
