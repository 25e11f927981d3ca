/*
 * Draws the 80x25 text cells as 720x400 pixels, combining each cell's glyph, its two colours and
 * the cursor. One path draws every cell; the other compares the cells with a record of what was
 * last drawn, redraws those that differ and updates the record. Both draw through renderCell, so
 * they give the same pixels.
 */
#include "kit/text/text_screen_render.h"

#include "kit/text/cp437_glyphs.h"

#include <algorithm>

namespace kit::text {

namespace {

constexpr int CursorFirstLine = 13;
constexpr int CursorLastLine = 14;

// The line-graphics characters 192..223 extend into the ninth column so that horizontal
// lines join from cell to cell; every other character has a blank ninth column.
bool repeatsEighthColumn(uint8_t character) {
    return character >= 192 && character <= 223;
}

void renderCell(Cell cell, bool cursorHere, uint32_t* topLeft) {
    const uint32_t foreground = textColours[cell.attribute & 0x0F];
    // All four high bits pick the background: attribute 0x4F puts colour 15 on colour 4.
    const uint32_t background = textColours[cell.attribute >> 4];
    const uint8_t* glyph = cp437Glyphs[cell.character];
    for (int line = 0; line < CellHeight; ++line) {
        uint32_t* pixel = topLeft + line * TextScreenWidth;
        const bool underline = cursorHere && line >= CursorFirstLine && line <= CursorLastLine;
        const uint8_t bits = underline ? 0xFF : glyph[line];
        for (int x = 0; x < GlyphWidth; ++x) {
            pixel[x] = (bits & (0x80 >> x)) ? foreground : background;
        }
        // The ninth column copies bit 0, the eighth pixel, for line characters; the cursor
        // underline always fills it.
        const bool ninthSet = underline || (repeatsEighthColumn(cell.character) && (bits & 1));
        pixel[GlyphWidth] = ninthSet ? foreground : background;
    }
}

} // namespace

void renderTextCells(const Cell* cells, TextCursor cursor, uint32_t* rgb720x400) {
    for (int row = 0; row < TextRows; ++row) {
        for (int column = 0; column < TextColumns; ++column) {
            const bool cursorHere =
                cursor.visible && cursor.row == row + 1 && cursor.column == column + 1;
            renderCell(cells[row * TextColumns + column], cursorHere,
                       rgb720x400 + row * CellHeight * TextScreenWidth + column * CellWidth);
        }
    }
}

// The buffer must still hold the pixels that shown describes, since unchanged cells are not
// written. Clearing shown.valid forces a full redraw, as is needed for a new buffer.
CellRows renderChangedTextCells(const Cell* cells, TextCursor cursor, ShownCells& shown,
                                uint32_t* rgb720x400) {
    const bool cursorMoved = !shown.valid || cursor.visible != shown.cursor.visible ||
                             cursor.row != shown.cursor.row || cursor.column != shown.cursor.column;
    auto hasCursor = [](TextCursor c, int row, int column) {
        return c.visible && c.row == row + 1 && c.column == column + 1;
    };
    // An empty range to start with; last is exclusive. Changes in rows 3 and 7 give 3 to 8, with
    // the unchanged rows between included.
    CellRows changed{TextRows, 0};
    for (int row = 0; row < TextRows; ++row) {
        for (int column = 0; column < TextColumns; ++column) {
            const int index = row * TextColumns + column;
            const Cell cell = cells[index];
            const bool cursorHere = hasCursor(cursor, row, column);
            // A cell that gains or loses the cursor is redrawn even if its contents are equal, so
            // a move from column 1 to 2 redraws both cells.
            const bool same = shown.valid && cell.character == shown.cells[index].character &&
                              cell.attribute == shown.cells[index].attribute &&
                              (!cursorMoved || cursorHere == hasCursor(shown.cursor, row, column));
            if (same) continue;
            renderCell(cell, cursorHere,
                       rgb720x400 + row * CellHeight * TextScreenWidth + column * CellWidth);
            shown.cells[index] = cell;
            changed.first = std::min(changed.first, row);
            changed.last = row + 1;
        }
    }
    shown.cursor = cursor;
    shown.valid = true;
    // With nothing redrawn, first is still 25 and last 0; this makes the range 0 to 0.
    if (changed.first > changed.last) changed.first = changed.last;
    return changed;
}

void renderTextScreen(uint32_t* rgb720x400) {
    renderTextCells(textPage(shownTextPage()), textCursor(), rgb720x400);
}

} // namespace kit::text
