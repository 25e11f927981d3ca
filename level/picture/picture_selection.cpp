/*
 * Edits a rectangle of a layer in two ways: mirror, flip, colour swap and addition work on the
 * mapped pixels, while scroll, copy and paste go through kit blocks. The rectangle operations
 * first cut their own copy of the rectangle with onLayer and do nothing when nothing is left, so
 * the caller's rectangle stays as it was. A block starts with four bytes for its width and height,
 * and pasting takes its size from there rather than from a selection. Scrolling and pasting both
 * leave the kit in transparent mode.
 */
#include "level/picture/picture_selection.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kit/kit.h"
#include "level/picture/picture_settings.h"

namespace level {

namespace {

// The rectangle cut to the layer; false when nothing of it is left.
bool onLayer(PictureRect& rect) {
    rect.x1 = std::max(rect.x1, 0);
    rect.y1 = std::max(rect.y1, 0);
    rect.x2 = std::min(rect.x2, kit::ScreenWidth - 1);
    rect.y2 = std::min(rect.y2, kit::ScreenHeight - 1);
    return rect.x1 <= rect.x2 && rect.y1 <= rect.y2;
}

// Does no bounds check: x and y must already lie on the layer, which the callers ensure by calling
// onLayer first.
uint8_t& pixel(uint8_t* pixels, int x, int y) {
    return pixels[x + kit::ScreenWidth * y];
}

// Hands `change` a reference, so an assignment in the callback writes straight to the layer.
template <typename Change> void eachPixel(int layer, PictureRect rect, Change change) {
    uint8_t* pixels = kit::mapLayer(layer);
    if (!pixels || !onLayer(rect)) return;
    for (int y = rect.y1; y <= rect.y2; ++y)
        for (int x = rect.x1; x <= rect.x2; ++x) change(pixel(pixels, x, y));
}

// The width word, low byte first, counts eight for a pixel: bytes 0 and 10 give 2560, and 2560 / 8
// = 320 pixels. The height word below is in plain rows.
int blockWidth(const uint8_t* block) {
    return (block[0] | block[1] << 8) / 8;
}
int blockHeight(const uint8_t* block) {
    return block[2] | block[3] << 8;
}

} // namespace

void scrollSelection(int layer, PictureRect rect, SelectionScroll direction) {
    if (!onLayer(rect)) return;
    // Four size bytes plus the longest line, a full row of 320; a column has at most 200 pixels
    // and fits too.
    std::array<uint8_t, 4 + kit::ScreenWidth> line{}; // one row or one column
    const bool vertical = direction == ScrollUp || direction == ScrollDown;
    // The line that leaves the rectangle, and where it comes back.
    const int leaving = direction == ScrollRight  ? rect.x2
                        : direction == ScrollLeft ? rect.x1
                        : direction == ScrollDown ? rect.y2
                                                  : rect.y1;
    // The edge opposite `leaving`. Scrolling columns 10..14 right takes column 14 and puts it back
    // at 10, so 1 2 3 4 5 becomes 5 1 2 3 4.
    const int returning = direction == ScrollRight  ? rect.x1
                          : direction == ScrollLeft ? rect.x2
                          : direction == ScrollDown ? rect.y1
                                                    : rect.y2;
    // Saved before the scroll, while the edge line still holds its own pixels.
    if (vertical)
        kit::getBlock(layer, rect.x1, leaving, rect.x2, leaving, line.data());
    else
        kit::getBlock(layer, leaving, rect.y1, leaving, rect.y2, line.data());
    kit::scrollArea(layer, rect.x1, rect.y1, rect.x2, rect.y2, direction);
    // Solid, so that pixels of colour 0 in the saved line are written too; a transparent put would
    // leave them out.
    kit::setSolid();
    if (vertical)
        kit::put(layer, rect.x1, returning, line.data());
    else
        kit::put(layer, returning, rect.y1, line.data());
    kit::setTransparent();
}

void mirrorSelection(int layer, PictureRect rect) {
    uint8_t* pixels = kit::mapLayer(layer);
    if (!pixels || !onLayer(rect)) return;
    // Stops at the middle, as going on would swap the pairs back. Width 5 gives k 0..2, the last
    // one swapping the middle column with itself; width 4 gives k 0..1.
    for (int k = 0; k <= (rect.x2 - rect.x1) / 2; ++k)
        for (int y = rect.y1; y <= rect.y2; ++y)
            std::swap(pixel(pixels, rect.x1 + k, y), pixel(pixels, rect.x2 - k, y));
}

void flipSelection(int layer, PictureRect rect) {
    uint8_t* pixels = kit::mapLayer(layer);
    if (!pixels || !onLayer(rect)) return;
    for (int k = 0; k <= (rect.y2 - rect.y1) / 2; ++k)
        for (int x = rect.x1; x <= rect.x2; ++x)
            std::swap(pixel(pixels, x, rect.y1 + k), pixel(pixels, x, rect.y2 - k));
}

void swapColours(int layer, PictureRect rect, int a, int b) {
    const auto first = static_cast<uint8_t>(a), second = static_cast<uint8_t>(b);
    // The `else` matters: with two separate tests a pixel just changed from a to b would be
    // changed back to a.
    eachPixel(layer, rect, [&](uint8_t& p) {
        if (p == first)
            p = second;
        else if (p == second)
            p = first;
    });
}

void addToPixels(int layer, PictureRect rect, int delta) {
    // The cast does the wrapping: 255 + 1 becomes 0 and 0 - 1 becomes 255.
    eachPixel(layer, rect, [&](uint8_t& p) { p = static_cast<uint8_t>(p + delta); });
}

void copyToClipboard(int layer, PictureRect rect, uint8_t* clipboard) {
    // With nothing on the layer the clipboard keeps its former block. Otherwise the block has the
    // size of the cut rectangle, and the buffer must have room for it and its four size bytes.
    if (!onLayer(rect)) return;
    kit::getBlock(layer, rect.x1, rect.y1, rect.x2, rect.y2, clipboard);
}

void pasteClipboard(int layer, PicturePoint at, const uint8_t* clipboard, int solidColour) {
    if (solidColour >= 0) {
        // Last column and row of the fill: a block 3 rows high at y 190 would end at 192 but is
        // filled to 191.
        const int x2 = std::min(at.x + blockWidth(clipboard) - 1, PictureLastX);
        const int y2 = std::min(at.y + blockHeight(clipboard) - 1, PictureLastY);
        if (x2 >= at.x && y2 >= at.y) kit::filledBox(layer, at.x, at.y, x2, y2, solidColour);
    }
    kit::setTransparent();
    // Put after the fill, so the fill shows through where the block has colour 0.
    kit::put(layer, at.x, at.y, clipboard);
}

void clearIntoGrid(int layer, bool tileSet) {
    const int firstY = tileSet ? 0 : 8;
    // Twelve rows of cells, 192 pixel rows in all: y 0..191 for the tile set, 8..199 for a
    // background. The other 8 rows are not touched.
    for (int y = firstY; y <= firstY + 176; y += 16) {
        for (int x = 0; x <= 304; x += 16) {
            // Neighbouring cells do not share an outline, so the lines between them are two pixels
            // thick, such as x 15 and 16.
            kit::box(layer, x, y, x + 15, y + 15, 0);
            kit::filledBox(layer, x + 1, y + 1, x + 14, y + 14, 22);
        }
    }
}

} // namespace level
