// Painting the 80x25 text pages: texts, boxes, colours and frames. Rows and columns count
// from 1; cells outside the screen are skipped, so a routine never writes past a page.
#pragma once

#include <cstdint>
#include <string_view>

#include "kit/kit.h"

namespace music {

struct Editor;

inline uint8_t attribute(int foreground, int background) {
    return uint8_t((foreground & 15) | (background & 15) << 4);
}
inline int foregroundOf(const kit::Cell& cell) {
    return cell.attribute & 15;
}
inline int backgroundOf(const kit::Cell& cell) {
    return cell.attribute >> 4;
}

// The cell at (row, column) of a page; nullptr outside the screen.
kit::Cell* cellAt(int page, int row, int column);

// Writes the text's characters (code page 437 bytes) from (row, column) in the colours.
void WriteText(int page, int row, int column, std::string_view text, int foreground,
               int background);

// The routines below draw on the work page.
void FillBox(int top, int left, int bottom, int right, uint8_t character, int foreground,
             int background);
// Writes the text at column 40 - length / 2.
void CentreText(int row, std::string_view text, int foreground, int background);
int centredColumn(std::string_view text);
void PaintCell(int row, int column, int foreground, int background);
// Sets the background of n + 1 cells from (row, column) to the right.
void PaintBackground(int row, int column, int background, int n);
// Exchanges foreground and background in the rectangle; coordinates count from 0.
void InvertCells(int top, int left, int bottom, int right);

void DoubleFrame(int top, int left, int bottom, int right, int foreground, int background);
void SingleFrame(int top, int left, int bottom, int right, int foreground, int background);
// A double frame in 1 on 0 while the frame counter modulo 32 is at most 16, else 9 on 0.
void PulseFrame(const Editor& editor, int top, int left, int bottom, int right);

} // namespace music
