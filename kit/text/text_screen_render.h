// Turns the shown text page into pixels, as a VGA shows 80x25 text mode with blinking off.
#pragma once

#include "kit/kit.h"
#include "kit/text/text_pages.h"

#include <cstdint>

namespace kit::text {

constexpr int CellWidth = 9;
constexpr int CellHeight = 16;
constexpr int TextScreenWidth = TextColumns * CellWidth; // 720
constexpr int TextScreenHeight = TextRows * CellHeight;  // 400

// The 16 text colours as 0x00RRGGBB (the text-mode DAC defaults, 6-bit components * 255 / 63).
constexpr uint32_t textColours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Renders 80x25 cells into 720x400 pixels (0x00RRGGBB, row-major). Attribute bit 7 is the
// bright-background bit, not blink. A visible cursor is a steady underline (scan lines
// 13 and 14 of the cell, the VGA default shape) in the cell's foreground colour.
void renderTextCells(const Cell* cells, TextCursor cursor, uint32_t* rgb720x400);

// The cell rows a redraw touched: [first, last), empty when first == last.
struct CellRows {
    int first;
    int last;
};

// What a window shows now, so the next frame can redraw only what differs from it.
struct ShownCells {
    Cell cells[TextColumns * TextRows];
    TextCursor cursor;
    bool valid = false; // false: nothing shown yet, every cell is drawn
};

// Renders into the 720x400 pixels only the cells that differ from `shown` (character,
// attribute, or the cursor coming or going), and records them in `shown`.
CellRows renderChangedTextCells(const Cell* cells, TextCursor cursor, ShownCells& shown,
                                uint32_t* rgb720x400);

// The page shown now, with the kit's cursor.
void renderTextScreen(uint32_t* rgb720x400);

} // namespace kit::text
