// Block buffer layout and clipped block drawing shared by the block calls (kit/core only).
#pragma once

#include "kit/core/draw_state.h"
#include "kit/kit.h"

#include <algorithm>
#include <cstdint>

namespace kit::block {

// The width word holds width * 8, so a block is at most 8191 pixels wide.
constexpr int MaxWidth = 0xFFFF / 8;
constexpr int MaxHeight = 0xFFFF;

inline int width(const uint8_t* buffer) {
    return (buffer[0] | buffer[1] << 8) / 8;
}
inline int height(const uint8_t* buffer) {
    return buffer[2] | buffer[3] << 8;
}
inline const uint8_t* pixels(const uint8_t* buffer) {
    return buffer + 4;
}

inline void writeHeader(uint8_t* buffer, int width, int height) {
    const int widthWord = width * 8;
    buffer[0] = static_cast<uint8_t>(widthWord);
    buffer[1] = static_cast<uint8_t>(widthWord >> 8);
    buffer[2] = static_cast<uint8_t>(height);
    buffer[3] = static_cast<uint8_t>(height >> 8);
}

// Calls drawRow(destination, source, count) for each row of a width x height picture (rows
// `stride` bytes apart from `source`) that falls inside the clip box when its top-left corner
// is at (x, y), with the row's visible run.
template <class DrawRow>
void drawClippedArea(uint8_t* memory, int x, int y, const uint8_t* source, long long stride,
                     int areaWidth, int areaHeight, DrawRow drawRow) {
    const draw::ClipBox& clip = draw::clipBox();
    const long long left = std::max<long long>(x, clip.x1);
    const long long right = std::min<long long>(static_cast<long long>(x) + areaWidth - 1, clip.x2);
    const long long top = std::max<long long>(y, clip.y1);
    const long long bottom =
        std::min<long long>(static_cast<long long>(y) + areaHeight - 1, clip.y2);
    if (left > right) return;
    for (long long row = top; row <= bottom; ++row)
        drawRow(memory + row * ScreenWidth + left, source + (row - y) * stride + (left - x),
                right - left + 1);
}

// The same for a block buffer.
template <class DrawRow>
void drawClippedRows(uint8_t* memory, int x, int y, const uint8_t* buffer, DrawRow drawRow) {
    drawClippedArea(memory, x, y, pixels(buffer), width(buffer), width(buffer), height(buffer),
                    drawRow);
}

// Calls draw(destination byte, source pixel) for each pixel of the block that falls inside
// the clip box when the block's top-left corner is at (x, y).
template <class Draw>
void drawClipped(uint8_t* memory, int x, int y, const uint8_t* buffer, Draw draw) {
    drawClippedRows(memory, x, y, buffer,
                    [&](uint8_t* target, const uint8_t* source, long long count) {
                        for (long long i = 0; i < count; ++i) draw(target[i], source[i]);
                    });
}

} // namespace kit::block
