// Mode 2 ("OBJECTS"): the object layer as markers in the edit field; a left drag places
// CurrentObject (0 erases), a right click picks the number under the pointer; the objects
// panel, the grid and the scroll pad.
#pragma once

#include "level/controls/editor.h"
#include "level/data/tile_map.h"
#include "level/map/cell_line.h"

namespace level {

// Writes `number` into every cell on the line from `from` to `to` (both included) that lies
// in the map. Returns whether any cell changed.
bool placeObjectLine(ObjectMap& map, FieldCell from, FieldCell to, uint8_t number);

void objectsModeInput(Editor& editor);
void drawObjectsMode(Editor& editor);

} // namespace level
