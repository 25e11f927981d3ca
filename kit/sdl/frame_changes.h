// Which pixels of the graphics screen differ from the frame last shown, as rectangles, so a
// present redraws and sends only those: a pulsing interface colour changes a few DAC entries,
// and only the pixels that use them look different (an outline's thin edges, not its rows).
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "kit/sdl/viewport.h"

namespace kit::sdl {

// Columns [first, last) of a row.
struct ColumnSpan {
    int first;
    int last;
};

// What a window last showed of an indexed picture: its pixels, the colours each row uses
// and the palette, so a changed DAC entry finds its rows without looking at every pixel.
// A pulse changes the same entries pass after pass: the pixels they colour on each row stay
// known until the row's pixels change.
struct ShownPicture {
    std::vector<uint8_t> indices;
    std::vector<std::bitset<256>> colours; // per row
    std::vector<bool> coloursKnown;        // per row: false once its pixels changed
    uint8_t palette[768] = {};
    bool valid = false;
    std::bitset<256> spansFor; // the changed entries `spans` were found for
    std::vector<std::vector<ColumnSpan>> spans;
    std::vector<bool> spansKnown; // per row
    // The rectangles of a pass in which only the entries `spansFor` changed, no pixel: the
    // next such pass has the same.
    std::vector<Rect> pulseRects;
    bool pulseRectsKnown = false;
};

// Changed pixels closer than this on a row share a rectangle: the gap costs less to send
// again than one more rectangle.
constexpr int RectGap = 8;
// More rectangles than this are joined into one per run of rows (a frame of scattered
// changes is cheaper sent as a few bands than as hundreds of rectangles).
constexpr int MostRects = 96;

// Rectangles of a `width` x `height` indexed picture, top to bottom, that together hold every
// pixel that looks different from `shown`: its colour (its index through the 768-byte
// palette) is not the colour shown; a pixel that took another index of the same colour looks
// the same. The whole picture when nothing was shown yet, none when nothing changed.
// They may overlap and hold unchanged pixels, never miss a changed one. Records the picture
// in `shown`.
std::vector<Rect> takeChangedRects(const uint8_t* indices, const uint8_t* palette, int width,
                                   int height, ShownPicture& shown);

} // namespace kit::sdl
