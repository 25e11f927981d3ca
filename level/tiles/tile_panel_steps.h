// How the tile panel's buttons and the arrow keys change CurrentCell (always 0..1755).
#pragma once

#include <string>

namespace level {

// The panel button under (x, y): 1..4 add 1000, 100, 10, 1; 5..8 take them away; 9 and 10
// go to the next and previous range; 0 is none.
int tilePanelButton(int x, int y);

int applyTilePanelButton(int currentCell, int button);

// Up -10, Left -1, Right +1, Down +10; other keys leave the code as it is.
int applyCellKey(int currentCell, const std::string& key);

} // namespace level
