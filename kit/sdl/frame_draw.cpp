#include "kit/sdl/frame_draw.h"

#include <cstring>

#include "kit/sdl/row_stretch.h"

namespace kit::sdl {

namespace {

uint32_t windowPixel(uint32_t rgb, const PixelLayout& layout) {
    return ((rgb >> 16 & 0xFF) << layout.redShift) | ((rgb >> 8 & 0xFF) << layout.greenShift) |
           ((rgb & 0xFF) << layout.blueShift) | layout.opaque;
}

// Copies a line of window pixels; most changed rectangles are a few pixels wide, where a call
// of memcpy costs more than the copy.
void copyLine(uint8_t* to, const uint8_t* from, size_t bytes) {
    if (bytes > 64) {
        std::memcpy(to, from, bytes);
        return;
    }
    for (size_t i = 0; i < bytes; i += sizeof(uint32_t)) std::memcpy(to + i, from + i, 4);
}

} // namespace

Rect drawFrameRect(const FramePixels& from, Rect source, const FrameTarget& to,
                   const PixelLayout& layout) {
    const OutputRows rows =
        outputRowsOf(source.y, source.y + source.height, from.frame.height, from.displayHeight);
    if (rows.first >= rows.last || source.width <= 0) return {0, 0, 0, 0};
    const int scale = to.scale;
    const Rect written{to.x + source.x * scale, to.y + rows.first * scale, source.width * scale,
                       (rows.last - rows.first) * scale};
    const size_t lineBytes = static_cast<size_t>(written.width) * sizeof(uint32_t);
    uint8_t* line = to.pixels + static_cast<long>(written.y) * to.pitch +
                    static_cast<long>(written.x) * sizeof(uint32_t);
    const PixelLayout own = layout; // not reloaded through the pixels written
    // The usual layout (xRGB or ARGB) takes the rendered pixels as they are.
    const bool asIs = own.redShift == 16 && own.greenShift == 8 && own.blueShift == 0;
    const uint32_t opaque = own.opaque;
    int lineRow = -1; // the source row `line` - one output row shows
    // sourceRow of each output row, stepped: (2 row + 1) * frame height over twice the display
    // height, kept as quotient and remainder (the frame is never taller than the display).
    const long step = 2L * from.frame.height;
    const long divisor = 2L * from.displayHeight;
    const long first = (2L * rows.first + 1) * from.frame.height;
    int sourceY = static_cast<int>(first / divisor);
    long remainder = first % divisor;
    for (int row = rows.first; row < rows.last; ++row) {
        uint8_t* next = lineRow < 0 ? line : line + static_cast<long>(scale) * to.pitch;
        if (sourceY == lineRow) {
            copyLine(next, line, lineBytes); // a row the stretch repeats
        } else {
            const uint32_t* in =
                from.pixels + static_cast<long>(sourceY) * from.frame.width + source.x;
            auto* out = reinterpret_cast<uint32_t*>(next);
            if (asIs && scale == 1) { // the text screen's usual case: a plain copy
                for (int x = 0; x < source.width; ++x) out[x] = in[x] | opaque;
            } else {
                for (int x = 0; x < source.width; ++x) {
                    const uint32_t pixel = asIs ? in[x] | opaque : windowPixel(in[x], own);
                    for (int copy = 0; copy < scale; ++copy) *out++ = pixel;
                }
            }
        }
        for (int copy = 1; copy < scale; ++copy)
            copyLine(next + static_cast<long>(copy) * to.pitch, next, lineBytes);
        line = next;
        lineRow = sourceY;
        remainder += step;
        for (; remainder >= divisor; remainder -= divisor) ++sourceY;
    }
    return written;
}

} // namespace kit::sdl
