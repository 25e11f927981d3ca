// A whole level drawn sector by sector with the sector preview's composition, through the
// level's palette.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/png/png_file.h"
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
    int width = 0;  // 288 x SectorsAcross
    int height = 0; // 160 x SectorsDown
    // Row by row: while the level shows at most 256 colours (its sectors share the level's
    // palette, but for the heroine's colours), each pixel's index into `palette` (0xFFRRGGBB);
    // else `indices` is empty and `pixels` holds the colours (0x00RRGGBB).
    std::vector<uint8_t> indices;
    std::vector<uint32_t> palette;
    std::vector<uint32_t> pixels;
};

// Takes in `rows` rows of `columns` palette indices (`stride` apart) shown through
// `colours` (256 of 0x00RRGGBB) at x, y of the picture. The colours the indices show are
// gathered in `used`; past 256 of them the picture turns to colours.
void placeSector(LevelPicture& picture, kit::png::UsedColours& used, const uint8_t* from,
                 int stride, const uint32_t* colours, int x, int y, int columns, int rows);

// The picture as a PNG file in memory: 8 bits a pixel through its palette, or RGB.
std::string encodeLevelPicture(const LevelPicture& picture, std::vector<uint8_t>& png);

// Reads the game folder's pictures, world maps and save data as the level editor does (it
// writes nothing there) and draws the level. Returns "" when done, else what went wrong.
// Opens the kit without a window and closes it again.
std::string drawLevelPicture(const LevelPictureRequest& request, LevelPicture& picture);

} // namespace zone2png
