#include "kit/sdl/frame_draw.h"

#include <cstring>

#include "kit/sdl/row_stretch.h"

namespace kit::sdl {

namespace {

uint32_t windowPixel(uint32_t rgb, const PixelLayout& layout) {
    return ((rgb >> 16 & 0xFF) << layout.redShift) | ((rgb >> 8 & 0xFF) << layout.greenShift) |
           ((rgb & 0xFF) << layout.blueShift) | layout.opaque;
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
    int lineRow = -1; // the source row `line` - one output row shows
    for (int row = rows.first; row < rows.last; ++row) {
        const int sourceY = sourceRow(row, from.frame.height, from.displayHeight);
        uint8_t* next = lineRow < 0 ? line : line + static_cast<long>(scale) * to.pitch;
        if (sourceY == lineRow) {
            std::memcpy(next, line, lineBytes); // a row the stretch repeats
        } else {
            const uint32_t* in =
                from.pixels + static_cast<long>(sourceY) * from.frame.width + source.x;
            auto* out = reinterpret_cast<uint32_t*>(next);
            for (int x = 0; x < source.width; ++x) {
                const uint32_t pixel = windowPixel(in[x], layout);
                for (int copy = 0; copy < scale; ++copy) *out++ = pixel;
            }
        }
        for (int copy = 1; copy < scale; ++copy)
            std::memcpy(next + static_cast<long>(copy) * to.pitch, next, lineBytes);
        line = next;
        lineRow = sourceY;
    }
    return written;
}

} // namespace kit::sdl
