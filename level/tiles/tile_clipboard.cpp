/*
 * Moves rectangles of cell codes into the tile clipboard, from a map plane or from the tile-set
 * picture, and writes them back into a map plane. Both copies first turn pixel corners into tile
 * boundaries, then give copyCells a callback that yields the code for each place. A paste walks
 * the lastColumn and lastRow that the copy left behind.
 */
#include "level/tiles/tile_clipboard.h"

#include <algorithm>

#include "level/map/normalise.h"

namespace level {

namespace {

constexpr int TileSide = 16;
constexpr int HalfTile = 8;

// Boundaries give the cells [left, right) x [top, bottom).
template <typename CellAt>
void copyCells(TileClipboard& clip, int left, int top, int right, int bottom, CellAt cellAt) {
    // Equal boundaries give -1, the empty clipboard: neither the loops below nor those of a paste
    // then run.
    clip.lastColumn = std::min(right - left, MapColumns) - 1;
    clip.lastRow = std::min(bottom - top, MapRows) - 1;
    for (int j = 0; j <= clip.lastRow; ++j)
        for (int i = 0; i <= clip.lastColumn; ++i)
            clipboardCell(clip, i, j) = static_cast<int16_t>(cellAt(left + i, top + j));
}

} // namespace

// Places the upper rows do not hold (columns 16..19) count as empty.
int tileSetImage(int k, int r) {
    if (r < 0 || k < 0) return 0;
    if (r < 6) return k < 16 ? r * 16 + k + 1 : 0;
    // The six upper rows end at image 96, so row 6 goes on at 6 * 20 - 23 = 97.
    if (r < 12) return k < 20 ? r * 20 + k - 23 : 0;
    return 0;
}

void copySelection(TileClipboard& clip, const TileMap& map, int plane,
                   const SelectionRect& selection) {
    // Selection pixels include the field's 16-pixel screen offset, so v - 8 stands for (v - 16) +
    // 8, rounding to the nearest boundary: 87 gives 79 / 16 = 4.
    const auto boundary = [](int v) { return (v - HalfTile) / TileSide; };
    // A copy never reads outside the map, whatever scroll the selection was made at.
    copyCells(clip, boundary(selection.x1), boundary(selection.y1), boundary(selection.x2),
              boundary(selection.y2), [&](int column, int row) -> int {
                  return inLevelMap(column, row) ? tileCell(map, plane, column, row) : 0;
              });
}

bool pasteClipboard(TileMap& map, int plane, const TileClipboard& clip, int column, int row,
                    const TileImages& images) {
    bool changed = false;
    for (int j = 0; j <= clip.lastRow; ++j) {
        for (int i = 0; i <= clip.lastColumn; ++i) {
            const int c = column + i, r = row + j;
            if (c > PasteLastColumn || r > PasteLastRow) break;
            // Skips this cell only, as later columns may lie inside the map; the break above can
            // end the row because c only grows.
            if (!inLevelMap(c, r)) continue;
            int16_t& cell = tileCell(map, plane, c, r);
            const int16_t pasted = normaliseCell(clipboardCell(clip, i, j), images);
            if (cell != pasted) {
                cell = pasted;
                changed = true;
            }
        }
    }
    return changed;
}

void copyTileSetSelection(TileClipboard& clip, int x1, int y1, int x2, int y2) {
    int xr = std::min(std::max(x1, x2), 319);
    int xl = std::min(x1, x2);
    const int yb = std::max(y1, y2);
    const int yt = std::min(y1, y2);
    if (yb < 96) { // the upper rows hold 16 tiles only
        // With both ends capped, a selection wholly right of x 255 comes out empty: 263 / 16 = 16
        // on either side.
        xr = std::min(xr, 255);
        xl = std::min(xl, 255);
    }
    const int left = (xl + HalfTile) / TileSide, right = (xr + HalfTile) / TileSide;
    const int top = (yt + HalfTile) / TileSide;
    // From y 184 down this gives 12, the boundary below row 11, however far the selection reaches.
    const int bottom = (yb < 192 ? yb + HalfTile : 199) / TileSide;
    copyCells(clip, left, top, right, bottom, tileSetImage);
}

} // namespace level
