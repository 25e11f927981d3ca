#include "kit/core/block.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace kit {

namespace {

int limitedWidth(int width) {
    return std::clamp(width, 0, block::MaxWidth);
}
int limitedHeight(int height) {
    return std::clamp(height, 0, block::MaxHeight);
}

// Copies a row but leaves the target where the source is colour 0, sixteen or eight bytes at
// a time: the compiler's vector types give a byte mask from one compare.
void transparentRow(uint8_t* target, const uint8_t* source, long long count) {
    using Wide = uint8_t __attribute__((vector_size(16)));
    using Narrow = uint8_t __attribute__((vector_size(8)));
    long long i = 0;
    for (; i + 16 <= count; i += 16) {
        Wide s, d;
        std::memcpy(&s, source + i, 16);
        std::memcpy(&d, target + i, 16);
        d = s == 0 ? d : s;
        std::memcpy(target + i, &d, 16);
    }
    if (i + 8 <= count) {
        Narrow s, d;
        std::memcpy(&s, source + i, 8);
        std::memcpy(&d, target + i, 8);
        d = s == 0 ? d : s;
        std::memcpy(target + i, &d, 8);
        i += 8;
    }
    for (; i < count; ++i)
        if (source[i] != 0) target[i] = source[i];
}

void solidRow(uint8_t* target, const uint8_t* source, long long count) {
    std::memcpy(target, source, static_cast<size_t>(count));
}

// Draws rows as put does in the current mode. Lambdas rather than the row functions
// themselves, so that each row call is inlined: puts are the inner loop of every map view.
void putRows(uint8_t* memory, int x, int y, const uint8_t* source, long long stride, int width,
             int height) {
    if (draw::transparentPut())
        block::drawClippedArea(memory, x, y, source, stride, width, height,
                               [](uint8_t* target, const uint8_t* from, long long count) {
                                   transparentRow(target, from, count);
                               });
    else
        block::drawClippedArea(memory, x, y, source, stride, width, height,
                               [](uint8_t* target, const uint8_t* from, long long count) {
                                   solidRow(target, from, count);
                               });
}

} // namespace

int blockSize(int width, int height) {
    return 4 + limitedWidth(width) * limitedHeight(height);
}

// Pixels of the rectangle that lie outside the layer are taken as 0.
void getBlock(int layer, int x1, int y1, int x2, int y2, uint8_t* buffer) {
    const uint8_t* memory = mapLayer(layer);
    if (!memory || !buffer) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int width = limitedWidth(static_cast<int>(
        std::min(x2 - static_cast<long long>(x1) + 1, static_cast<long long>(block::MaxWidth))));
    const int height = limitedHeight(static_cast<int>(
        std::min(y2 - static_cast<long long>(y1) + 1, static_cast<long long>(block::MaxHeight))));
    block::writeHeader(buffer, width, height);
    uint8_t* out = buffer + 4;
    // Row by row: the part inside the layer copied, the rest 0.
    const long long inLeft = std::clamp<long long>(x1, 0, ScreenWidth);
    const long long inRight =
        std::clamp<long long>(static_cast<long long>(x1) + width, 0, ScreenWidth);
    for (int row = 0; row < height; ++row, out += width) {
        const long long y = static_cast<long long>(y1) + row;
        if (y < 0 || y >= ScreenHeight || inLeft >= inRight) {
            std::memset(out, 0, static_cast<size_t>(width));
            continue;
        }
        const size_t before = static_cast<size_t>(inLeft - x1);
        const size_t inside = static_cast<size_t>(inRight - inLeft);
        const size_t after = static_cast<size_t>(width) - before - inside;
        // Rows inside the layer are the rule: no calls for empty margins.
        if (before != 0) std::memset(out, 0, before);
        std::memcpy(out + before, memory + y * ScreenWidth + inLeft, inside);
        if (after != 0) std::memset(out + before + inside, 0, after);
    }
}

void put(int layer, int x, int y, const uint8_t* buffer) {
    uint8_t* memory = mapLayer(layer);
    if (!memory || !buffer) return;
    putRows(memory, x, y, block::pixels(buffer), block::width(buffer), block::width(buffer),
            block::height(buffer));
}

// Opaque and unclipped, the fast way: row r goes to bytes (x + 320 (y + r)) onward, so a
// block over the left or right edge wraps into the neighbouring row. Bytes that would land
// outside the layer are dropped.
void fastPut(int layer, int x, int y, const uint8_t* buffer) {
    uint8_t* memory = mapLayer(layer);
    if (!memory || !buffer) return;
    const int width = block::width(buffer), height = block::height(buffer);
    for (int row = 0; row < height; ++row) {
        const long long start = x + (static_cast<long long>(y) + row) * ScreenWidth;
        const long long first = std::max(start, 0LL);
        const long long last = std::min(start + width, static_cast<long long>(LayerSize));
        if (first < last)
            std::memcpy(memory + first, block::pixels(buffer) + row * width + (first - start),
                        last - first);
    }
}

// Nearest-pixel scaling to width x height, clipped, in the current put mode.
void scaledPut(int layer, int x, int y, const uint8_t* buffer, int width, int height) {
    uint8_t* memory = mapLayer(layer);
    if (!memory || !buffer || width <= 0 || height <= 0) return;
    const int sourceWidth = block::width(buffer), sourceHeight = block::height(buffer);
    if (sourceWidth == 0 || sourceHeight == 0) return;
    const draw::ClipBox& clip = draw::clipBox();
    const long long left = std::max<long long>(x, clip.x1);
    const long long right = std::min<long long>(static_cast<long long>(x) + width - 1, clip.x2);
    const long long top = std::max<long long>(y, clip.y1);
    const long long bottom = std::min<long long>(static_cast<long long>(y) + height - 1, clip.y2);
    if (left > right) return;
    // The source column of each shown column, found once per call rather than by a division
    // per pixel.
    std::array<int, ScreenWidth> sourceColumn;
    if (width != sourceWidth)
        for (long long column = left; column <= right; ++column)
            sourceColumn[column - left] = static_cast<int>((column - x) * sourceWidth / width);
    const int count = static_cast<int>(right - left + 1);
    // Each source row is stretched once, then written like put's rows: the rows a zoom
    // repeats reuse it.
    std::array<uint8_t, ScreenWidth> stretched;
    long long stretchedRow = -1;
    for (long long row = top; row <= bottom; ++row) {
        const long long sourceRow = (row - y) * sourceHeight / height;
        const uint8_t* source = block::pixels(buffer) + sourceRow * sourceWidth;
        const uint8_t* shown = source + (left - x); // unstretched columns are the source's own
        if (width != sourceWidth) {
            if (sourceRow != stretchedRow)
                for (int i = 0; i < count; ++i) stretched[i] = source[sourceColumn[i]];
            stretchedRow = sourceRow;
            shown = stretched.data();
        }
        uint8_t* target = memory + left + row * ScreenWidth;
        if (draw::transparentPut())
            transparentRow(target, shown, count);
        else
            solidRow(target, shown, count);
    }
}

// Copies the rectangle as put would draw it taken as a block: clipped to the clip box, colour
// 0 skipped in transparent mode. Source pixels outside the layer are not copied.
void copyArea(int source, int x1, int y1, int x2, int y2, int destination, int x, int y) {
    const uint8_t* from = mapLayer(source);
    uint8_t* to = mapLayer(destination);
    if (!from || !to) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Limited to the layer first; the destination corner follows the cut.
    const int left = std::max(x1, 0), top = std::max(y1, 0);
    const int right = std::min(x2, ScreenWidth - 1), bottom = std::min(y2, ScreenHeight - 1);
    if (left > right || top > bottom) return;
    const int width = right - left + 1, height = bottom - top + 1;
    // Far outside the screen a corner only needs to stay far outside.
    const auto corner = [](long long value) {
        return static_cast<int>(std::clamp(value, -(1LL << 20), 1LL << 20));
    };
    const int toX = corner(static_cast<long long>(x) + left - x1);
    const int toY = corner(static_cast<long long>(y) + top - y1);
    // Between two layers the rows go straight across; within one layer the area is taken
    // whole before drawing, so that overlapping areas copy correctly.
    if (from != to) {
        putRows(to, toX, toY, from + top * ScreenWidth + left, ScreenWidth, width, height);
        return;
    }
    std::vector<uint8_t> taken(blockSize(width, height));
    getBlock(source, left, top, right, bottom, taken.data());
    put(destination, toX, toY, taken.data());
}

} // namespace kit
