/*
 * Draws into the text pages by way of cellAt, which turns a 1-based row and column into a pointer
 * and answers nullptr off the screen. The writing routines test that pointer for each cell, so a
 * shape that is partly outside loses just those cells. Colours are packed into one attribute byte,
 * background in the high four bits. Frames, boxes and centred texts go to the work page; WriteText
 * alone takes the page from its caller.
 */
#include "music/state/cells.h"

#include "music/state/editor.h"

namespace music {

namespace {

// The two constants below fill these fields by position, and bottomRight comes before topRight, so
// a reordering here would swap corners without a compile error.
struct FrameCharacters {
    uint8_t horizontal, vertical, topLeft, bottomRight, topRight, bottomLeft;
};

constexpr FrameCharacters DoubleLines{205, 186, 201, 188, 187, 200};
constexpr FrameCharacters SingleLines{196, 179, 218, 217, 191, 192};

void setCell(int row, int column, uint8_t character, uint8_t colours) {
    if (kit::Cell* cell = cellAt(WorkPage, row, column)) *cell = {character, colours};
}

void drawFrame(const FrameCharacters& lines, int top, int left, int bottom, int right,
               int foreground, int background) {
    const uint8_t colours = attribute(foreground, background);
    for (int column = left; column <= right; ++column) {
        setCell(top, column, lines.horizontal, colours);
        setCell(bottom, column, lines.horizontal, colours);
    }
    // Both runs of lines cover the corner cells too, so the corners have to be drawn after them.
    for (int row = top; row <= bottom; ++row) {
        setCell(row, left, lines.vertical, colours);
        setCell(row, right, lines.vertical, colours);
    }
    setCell(top, left, lines.topLeft, colours);
    setCell(bottom, right, lines.bottomRight, colours);
    setCell(top, right, lines.topRight, colours);
    setCell(bottom, left, lines.bottomLeft, colours);
}

} // namespace

kit::Cell* cellAt(int page, int row, int column) {
    if (row < 1 || row > kit::TextRows || column < 1 || column > kit::TextColumns) return nullptr;
    kit::Cell* cells = kit::textPage(page);
    if (!cells) return nullptr;
    // Rows lie one after another in the page: with 80 columns, row 2, column 3 is cell 80 + 2 =
    // 82.
    return cells + (row - 1) * kit::TextColumns + (column - 1);
}

void WriteText(int page, int row, int column, std::string_view text, int foreground,
               int background) {
    const uint8_t colours = attribute(foreground, background);
    // Text that passes the right edge is dropped, not wrapped to the next row. With a start left
    // of column 1 the first characters are skipped and the rest still appear.
    for (size_t at = 0; at < text.size(); ++at)
        if (kit::Cell* cell = cellAt(page, row, column + int(at)))
            *cell = {uint8_t(text[at]), colours};
}

void FillBox(int top, int left, int bottom, int right, uint8_t character, int foreground,
             int background) {
    const uint8_t colours = attribute(foreground, background);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) setCell(row, column, character, colours);
}

int centredColumn(std::string_view text) {
    // Half of an odd length is rounded down: 3 characters start at 40 - 1 = 39. A text of 82
    // characters starts at -1, so its first two are cut off.
    return 40 - int(text.size()) / 2;
}

void CentreText(int row, std::string_view text, int foreground, int background) {
    WriteText(WorkPage, row, centredColumn(text), text, foreground, background);
}

void PaintCell(int row, int column, int foreground, int background) {
    if (kit::Cell* cell = cellAt(WorkPage, row, column))
        cell->attribute = attribute(foreground, background);
}

void PaintBackground(int row, int column, int background, int n) {
    // The bound is inclusive, so n = 0 still paints one cell. The foreground is read back from
    // each cell, which keeps differently coloured letters as they are.
    for (int at = 0; at <= n; ++at)
        if (kit::Cell* cell = cellAt(WorkPage, row, column + at))
            cell->attribute = attribute(foregroundOf(*cell), background);
}

void InvertCells(int top, int left, int bottom, int right) {
    // The + 1 turns the 0-based rectangle into the 1-based cells of cellAt. Swapping 0x4F gives
    // 0xF4, and a second call on the same rectangle restores it.
    for (int row = top + 1; row <= bottom + 1; ++row)
        for (int column = left + 1; column <= right + 1; ++column)
            if (kit::Cell* cell = cellAt(WorkPage, row, column))
                cell->attribute = attribute(backgroundOf(*cell), foregroundOf(*cell));
}

void DoubleFrame(int top, int left, int bottom, int right, int foreground, int background) {
    drawFrame(DoubleLines, top, left, bottom, right, foreground, background);
}

void SingleFrame(int top, int left, int bottom, int right, int foreground, int background) {
    drawFrame(SingleLines, top, left, bottom, right, foreground, background);
}

void PulseFrame(const Editor& editor, int top, int left, int bottom, int right) {
    // Colour 1 lasts 17 counts (0 to 16) and colour 9 lasts 15 (17 to 31). The counter wraps at
    // 256, a multiple of 32, so the rhythm has no jump there.
    const int foreground = editor.dialog.frameCounter % 32 <= 16 ? 1 : 9;
    DoubleFrame(top, left, bottom, right, foreground, 0);
}

} // namespace music
