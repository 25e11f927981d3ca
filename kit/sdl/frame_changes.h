// Which rows of the graphics screen differ from the frame last shown, so a present redraws
// only those: a pulsing interface colour changes a few DAC entries, and only the rows that
// use them look different.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

namespace kit::sdl {

struct RowBand {
    int first = 0;
    int last = 0; // one past; first == last: nothing changed
};

using RowRuns = std::vector<RowBand>;

// What a window last showed of an indexed picture: its pixels, the colours each row uses
// and the palette, so a changed DAC entry finds its rows without looking at every pixel.
struct ShownRows {
    std::vector<uint8_t> indices;
    std::vector<std::bitset<256>> colours; // per row
    uint8_t palette[768] = {};
    bool valid = false;
};

// The runs of rows of a `width` x `height` indexed picture, top to bottom, that look
// different from `shown`: a pixel's index changed, or the colour of an index the row uses
// (a 768-byte palette). All rows when nothing was shown yet. Records the picture in `shown`.
// A pulsing outline changes a few rows far apart, so runs, not one band.
RowRuns takeChangedRows(const uint8_t* indices, const uint8_t* palette, int width, int height,
                        ShownRows& shown);

} // namespace kit::sdl
