// The 4:3 aspect of the shown frame: rows are repeated (never blended) so every pixel keeps
// its exact colour and the window can be compared with a headless frame pixel for pixel.
#pragma once

#include <cstdint>

namespace kit::sdl {

// Source row shown on output row `outRow`: the row under the output row's centre. Sampling
// the stretched image back at each source row's centre (as `convert -sample` does) then
// gives the source image again.
int sourceRow(int outRow, int sourceHeight, int outHeight);

// The output rows [first, last) that show source rows [sourceFirst, sourceLast).
struct OutputRows {
    int first;
    int last;
};
OutputRows outputRowsOf(int sourceFirst, int sourceLast, int sourceHeight, int outHeight);

// Copies `sourceHeight` rows of `rowBytes` bytes into `outHeight` rows (outHeight >=
// sourceHeight).
void stretchRows(const uint8_t* source, int rowBytes, int sourceHeight, uint8_t* out,
                 int outHeight);

} // namespace kit::sdl
