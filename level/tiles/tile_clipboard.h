// Copying a block of cells to the tile clipboard ("Z"), pasting it ("X"), and taking a block
// of tiles from the tile-set picture as plain codes (the picture editor's "Z").
#pragma once

#include "level/data/level_data.h"
#include "level/data/map_editing.h"
#include "level/data/tile_map.h"

namespace level {

// The last column and row a paste may write: the 4 x 4 sectors of the map.
constexpr int PasteLastColumn = 71;
constexpr int PasteLastRow = 39;

// The selection's corners snap to the nearest tile boundaries; the clipboard gets the cells
// between them (a selection within one tile gives an empty clipboard).
void copySelection(TileClipboard& clip, const TileMap& map, int plane,
                   const SelectionRect& selection);

// Writes normalise(clipboard cell) from (column, row) on, cut at column 71 and row 39.
// Returns whether any cell changed.
bool pasteClipboard(TileMap& map, int plane, const TileClipboard& clip, int column, int row,
                    const TileImages& images);

// The tiles of the tile-set picture between the boundaries nearest to the selection
// (x1, y1)-(x2, y2), in picture pixels, as their plain codes.
void copyTileSetSelection(TileClipboard& clip, int x1, int y1, int x2, int y2);

// The image number of the 16 x 16 tile-set cell at column k, row r (0 when none lies there).
int tileSetImage(int k, int r);

} // namespace level
