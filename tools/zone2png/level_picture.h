// A whole level drawn sector by sector with the sector preview's composition, through the
// level's palette.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/preview/sector_view.h"

namespace zone2png {

struct LevelPictureRequest {
    std::string gameDirectory;
    int world = 0;
    int sectorX = 0; // any sector the level covers
    int sectorY = 0;
    // The frame the preview draws on this pass after the level is opened: the animation
    // counters advanced `tick` times, the drifts tick - 1 times, the colours of that pass's
    // fades and rotations. 0 is the level as saved.
    long tick = 0;
    level::SectorParts parts;
};

struct LevelPicture {
    int width = 0;                // 288 x SectorsAcross
    int height = 0;               // 160 x SectorsDown
    std::vector<uint32_t> pixels; // 0x00RRGGBB, row by row
};

// Reads the game folder's pictures, world maps and save data as the level editor does (it
// writes nothing there) and draws the level. Returns "" when done, else what went wrong.
// Opens the kit without a window and closes it again.
std::string drawLevelPicture(const LevelPictureRequest& request, LevelPicture& picture);

} // namespace zone2png
