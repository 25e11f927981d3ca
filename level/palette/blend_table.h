// The translucency table: which colour to draw where translucent colour 129 + k falls on
// colour d. It is computed from the base palette and each colour's opacity and search range,
// never stored in a file.
#pragma once

#include "level/data/level_data.h"

namespace level {

// One component of the mix: p of the background, q of the translucent colour, opacity o in
// percent. p + o (q - p) / 100, rounded to the nearest integer with halves to even.
int mixComponent(int p, int q, int opacity);

// No search can come closer than this from the start; an entry must beat it strictly.
constexpr int NoMatchDistance = 3 * 63;

// Fills data.blendTable from data.basePalette and the level's translucency words 46..69.
// `pause` runs after the background colours 51, 103, 155 and 207 of every translucent colour
// (32 times), so a long computation can keep the display and the music going.
void fillBlendTable(LevelData& data, void (*pause)(LevelData&));

// Copies the base palette to the working palette and fills the table, waiting for a retrace
// and running one music step at each pause.
void computeBlendTable(LevelData& data);

} // namespace level
