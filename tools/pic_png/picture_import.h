// Bringing a PNG into a background or tile-set picture: rows 0..191 are the art, rows 192..199
// hold no art, and columns 0..63 of rows 197..199 are the palette rows of the picture's 64
// colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/png/png_image.h"
#include "tools/pic_png/picture_kind.h"

namespace pic_png {

constexpr int ArtRows = 192;

struct ImportOutcome {
    bool indicesKept = false; // a palette PNG in the picture's own colours, taken index for index
    int colours = 0;          // colours of the art, after any reduction
    int pngColours = 0;       // distinct colours of the PNG's art (in 6-bit components)
    bool reduced = false;     // libimagequant reduced them to 64
};

// `picture` holds the 64000 bytes of the old picture (zeros for a new one) and receives the
// new one.
//
// A palette PNG whose every index is one of the picture's colours or shows the colour that
// pic2png gives that index (as pic2png writes them, or edited without a new palette) is taken
// index for index over its whole size, rows 192..199 included, so pic2png's PNG of a picture
// gives its bytes back; its palette entries of the picture's colours become the palette rows
// (a row byte above 63 that shows the same colour is kept as it is).
//
// Any other PNG is taken by its colours, in the 6-bit components the palette holds: its art
// rows replace rows 0..191 (the rest of them becomes colour 0); in a tile set a pixel with
// alpha below 128 becomes colour 0, which tiles do not draw. Up to 64 colours are kept exactly;
// more are reduced to 64 with libimagequant, dithered when `dither` is set. The palette rows
// get the colours used, 0 for the others. Rows 192..199 keep the old picture's bytes otherwise.
//
// Returns "" when done, else what went wrong (the picture is then as it was).
std::string importPng(const kit::png::PngImage& png, const Picture& target, bool dither,
                      std::vector<uint8_t>& picture, ImportOutcome& outcome);

} // namespace pic_png
