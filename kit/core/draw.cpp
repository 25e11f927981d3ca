#include "kit/core/draw_state.h"
#include "kit/kit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kit {

namespace {

void plot(uint8_t* memory, int x, int y, int colour) {
    if (!draw::clipped(x, y)) memory[x + ScreenWidth * y] = static_cast<uint8_t>(colour);
}

bool inside(const draw::ClipBox& clip, int x, int y) {
    return x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
}

// Box and filled box do not clip: they address byte x + 320y directly, so a box
// crossing the left or right edge runs on into the neighbouring row. Bytes that would fall
// outside the layer are dropped.
void fillOffsets(uint8_t* memory, long long first, long long last, int colour) {
    first = std::max(first, 0LL);
    last = std::min(last, static_cast<long long>(LayerSize) - 1);
    if (first <= last) std::memset(memory + first, colour & 0xFF, last - first + 1);
}

void fillRow(uint8_t* memory, long long y, int x1, int x2, int colour) {
    fillOffsets(memory, y * ScreenWidth + x1, y * ScreenWidth + x2, colour);
}

// Rows y1..y2 that can hold a byte of x1..x2 inside the layer.
void rowsInLayer(int x1, int x2, long long& y1, long long& y2) {
    y1 = std::max(y1, (-static_cast<long long>(x2)) / ScreenWidth - 1);
    y2 = std::min(y2, (LayerSize - 1LL - x1) / ScreenWidth + 1);
}

} // namespace

void setByte(int layer, int x, int y, int colour) {
    if (uint8_t* memory = mapLayer(layer)) plot(memory, x, y, colour);
}

int getByte(int layer, int x, int y) {
    const uint8_t* memory = mapLayer(layer);
    if (!memory || x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return 0;
    return memory[x + ScreenWidth * y];
}

void line(int layer, int x1, int y1, int x2, int y2, int colour) {
    uint8_t* memory = mapLayer(layer);
    if (!memory) return;
    const draw::ClipBox clip = draw::clipBox(); // a copy: the loop below tests every pixel
    if (std::max(x1, x2) < clip.x1 || std::min(x1, x2) > clip.x2 || std::max(y1, y2) < clip.y1 ||
        std::min(y1, y2) > clip.y2)
        return;
    if (y1 == y2) { // a row: one run of bytes inside the clip box
        const int left = std::max(std::min(x1, x2), clip.x1);
        const int right = std::min(std::max(x1, x2), clip.x2);
        std::memset(memory + y1 * ScreenWidth + left, colour & 0xFF,
                    static_cast<size_t>(right - left + 1));
        return;
    }
    if (x1 == x2) { // a column: the rows inside the clip box, one byte each
        const int top = std::max(std::min(y1, y2), clip.y1);
        const int bottom = std::min(std::max(y1, y2), clip.y2);
        for (int y = top; y <= bottom; ++y)
            memory[x1 + ScreenWidth * y] = static_cast<uint8_t>(colour);
        return;
    }
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    long long error = dx + dy;
    for (int x = x1, y = y1;;) {
        if (inside(clip, x, y)) memory[x + ScreenWidth * y] = static_cast<uint8_t>(colour);
        if (x == x2 && y == y2) break;
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void box(int layer, int x1, int y1, int x2, int y2, int colour) {
    uint8_t* memory = mapLayer(layer);
    if (!memory) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    fillRow(memory, y1, x1, x2, colour);
    fillRow(memory, y2, x1, x2, colour);
    for (int x : {x1, x2}) {
        long long top = y1, bottom = y2;
        rowsInLayer(x, x, top, bottom);
        for (long long y = top; y <= bottom; ++y) fillRow(memory, y, x, x, colour);
    }
}

void filledBox(int layer, int x1, int y1, int x2, int y2, int colour) {
    uint8_t* memory = mapLayer(layer);
    if (!memory) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Rows at least a screen wide touch each other: the box is one run of bytes.
    if (static_cast<long long>(x2) - x1 + 1 >= ScreenWidth) {
        fillOffsets(memory, static_cast<long long>(y1) * ScreenWidth + x1,
                    static_cast<long long>(y2) * ScreenWidth + x2, colour);
        return;
    }
    long long top = y1, bottom = y2;
    rowsInLayer(x1, x2, top, bottom);
    for (long long y = top; y <= bottom; ++y) fillRow(memory, y, x1, x2, colour);
}

// Midpoint ellipse, clipped like set byte. Terms are kept four times too large so that the
// half steps of the method stay integers.
void ellipse(int layer, int cx, int cy, int rx, int ry, int colour) {
    uint8_t* memory = mapLayer(layer);
    if (!memory) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        line(layer, cx - rx, cy - ry, cx + rx, cy + ry, colour);
        return;
    }
    const auto plotFour = [&](long long x, long long y) {
        plot(memory, static_cast<int>(cx + x), static_cast<int>(cy + y), colour);
        plot(memory, static_cast<int>(cx - x), static_cast<int>(cy + y), colour);
        plot(memory, static_cast<int>(cx + x), static_cast<int>(cy - y), colour);
        plot(memory, static_cast<int>(cx - x), static_cast<int>(cy - y), colour);
    };
    const long long a2 = static_cast<long long>(rx) * rx;
    const long long b2 = static_cast<long long>(ry) * ry;
    long long x = 0, y = ry;
    long long dx = 0, dy = 2 * a2 * y;
    long long decision = 4 * b2 - 4 * a2 * ry + a2;
    while (dx < dy) {
        plotFour(x, y);
        ++x;
        dx += 2 * b2;
        if (decision < 0) {
            decision += 4 * (dx + b2);
        } else {
            --y;
            dy -= 2 * a2;
            decision += 4 * (dx - dy + b2);
        }
    }
    decision = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        plotFour(x, y);
        --y;
        dy -= 2 * a2;
        if (decision > 0) {
            decision += 4 * (a2 - dy);
        } else {
            ++x;
            dx += 2 * b2;
            decision += 4 * (dx - dy + a2);
        }
    }
}

} // namespace kit
