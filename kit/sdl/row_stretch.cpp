#include "kit/sdl/row_stretch.h"

#include <cstring>

namespace kit::sdl {

// Doubling both sides keeps the half-row centre in integers: 3 rows to 4 gives 0, 1, 1, 2.
int sourceRow(int outRow, int sourceHeight, int outHeight) {
    return static_cast<int>((2L * outRow + 1) * sourceHeight / (2L * outHeight));
}

namespace {

// The first output row whose source row is `source` or later: sourceRow(o) >= source holds
// exactly when (2o + 1) * sourceHeight >= 2 * outHeight * source.
int firstOutputRowFrom(int source, int sourceHeight, int outHeight) {
    const long over = 2L * outHeight * source - sourceHeight;
    if (over <= 0) return 0;
    return static_cast<int>((over + 2L * sourceHeight - 1) / (2L * sourceHeight));
}

} // namespace

OutputRows outputRowsOf(int sourceFirst, int sourceLast, int sourceHeight, int outHeight) {
    return {firstOutputRowFrom(sourceFirst, sourceHeight, outHeight),
            firstOutputRowFrom(sourceLast, sourceHeight, outHeight)};
}

void stretchRows(const uint8_t* source, int rowBytes, int sourceHeight, uint8_t* out,
                 int outHeight) {
    for (int row = 0; row < outHeight; ++row) {
        std::memcpy(out + static_cast<long>(row) * rowBytes,
                    source + static_cast<long>(sourceRow(row, sourceHeight, outHeight)) * rowBytes,
                    rowBytes);
    }
}

} // namespace kit::sdl
