// What a map cell code means: which tile image it shows at an animation tick, how it is put
// on the frame, and the range it belongs to (the tile panel's text and range buttons). Every
// view that draws cells asks this one place.
#pragma once

#include <cstdint>
#include <string_view>

#include "level/data/tile_map.h"

namespace level {

constexpr int AnimTicks = 64; // AnimTick runs 0..63

enum class PutKind : uint8_t {
    Nothing,     // empty cell (0, 1499, negatives and codes above 1755)
    Transparent, // the kit's put, colour 0 not drawn
    Blend,       // translucent colours mixed through BlendTable, colour 0 not drawn
    Fast,        // the kit's fast put: opaque, not clipped
    Box,         // a filled 16 x 16 box of one colour
};

struct CellLook {
    PutKind put = PutKind::Nothing;
    int image = 0;  // tile image 1..216 for the three image puts
    int colour = 0; // palette colour of a box
};

// The look of `code` at animation tick `tick` (0..63).
CellLook cellLook(int code, int tick);

// The tile panel's text for the range of `code`; empty for codes without a range
// (0, 419, 1499 and codes outside 0..1755).
std::string_view cellRangeText(int code);

// The first code of the next and of the previous range (tile panel buttons 9 and 10).
// Codes that have no such range (0 backwards, the boxes forwards, 419, 1499) come back as
// they are.
int nextRangeStart(int code);
int previousRangeStart(int code);

} // namespace level
