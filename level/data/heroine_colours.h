// The heroine's colours 28, 32, 35 and 38 as the demo records choose them: shown by the sector
// preview and the demo variables' screen.
#pragma once

#include "level/data/level_data.h"

namespace level {

// In the working palette: greys when demo k's colour toggle (word 10) is set, else her own
// pinks.
void setHeroineColours(Palette& palette, const DemoVariables& demos, int k);

} // namespace level
