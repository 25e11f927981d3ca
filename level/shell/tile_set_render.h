// Cutting the tile-set picture (layer 12) into the images the map draws, and bringing every
// cell code of both map planes in line with them. It takes 73 passes, under a notice drawn
// straight on the screen, with one music step in each so the music keeps its tempo.
#pragma once

#include "level/data/level_data.h"

namespace level {

constexpr char RenderingNotice[] = "Rendering and optimizing... (Please wait)";
constexpr int RenderingNoticeColour = 23;

// Runs after every tile-set load and whenever the picture editor is left for another mode.
void renderTileSet(LevelData& data);

} // namespace level
