// Contents of the save-data page (SAVEDATA.SAV, kit layer 5) besides the interface images:
// the demo variables and the world overview pictures.
#pragma once

#include <array>

#include "level/data/level_data.h"

namespace level {

// Value v of demo d is pixel (302 + v, d), one byte each.
void readDemoVariables(DemoVariables& demos);
void writeDemoVariables(const DemoVariables& demos);

// Cell (x, y) of the overview of world w is pixel (20 w + 2 + x, 102 + y): a SmallIcons
// number 1..18, or 0 for nothing. Other values would name no image and read as 0.
void readWorldOverviews(std::array<WorldOverview, OverviewWorlds>& overviews);

} // namespace level
