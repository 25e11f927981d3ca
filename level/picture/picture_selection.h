// What the picture editor does to the rectangular selection of a picture layer, and the
// clipboard block it copies from there and pastes elsewhere.
#pragma once

#include <cstdint>

#include "level/data/picture_editing.h"

namespace level {

// Inclusive, x1 <= x2 and y1 <= y2; every operation keeps to the layer's 320 x 200 pixels.
struct PictureRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Kit scroll-area directions.
enum SelectionScroll : int { ScrollUp = 0, ScrollDown = 1, ScrollLeft = 2, ScrollRight = 3 };

// Moves the content one pixel with wrap-around: the line that leaves at one side comes back
// at the other (taken, the rest scrolled by the kit, then put back in solid mode).
void scrollSelection(int layer, PictureRect rect, SelectionScroll direction);
// Exchanges columns x1 + k and x2 - k (mirror) or rows y1 + k and y2 - k (flip).
void mirrorSelection(int layer, PictureRect rect);
void flipSelection(int layer, PictureRect rect);
// Every pixel of colour a becomes b and every pixel of b becomes a ("R").
void swapColours(int layer, PictureRect rect, int a, int b);
// Adds delta to every pixel, modulo 256 ("+" and "-").
void addToPixels(int layer, PictureRect rect, int delta);

// The selection as a kit block.
void copyToClipboard(int layer, PictureRect rect, uint8_t* clipboard);
// The clipboard at the point, colour 0 left out; with `solidColour` >= 0 its rectangle (kept
// to x 319 and y 191) is first filled with that colour.
void pasteClipboard(int layer, PicturePoint at, const uint8_t* clipboard, int solidColour);

// 16 x 16 cells over the picture, a box of colour 22 in an outline of colour 0: rows from y 0
// for the tile set, from y 8 for a background.
void clearIntoGrid(int layer, bool tileSet);

} // namespace level
