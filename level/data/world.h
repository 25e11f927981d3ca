// The worlds, their sector grid and the tile geometry shared by every level.
#pragma once

#include <array>
#include <string_view>

namespace level {

constexpr int WorldCount = 5;
constexpr std::array<std::string_view, WorldCount> WorldNames = {
    "Ashgrove City", "Briar Forest", "Hollow Berg", "Cinder Cavern", "Harbor Colony"};

// On disk a world is named by one letter, "A".."E".
constexpr char worldLetter(int world) {
    return static_cast<char>('A' + world);
}
constexpr int worldIndex(char letter) {
    return letter - 'A';
}
constexpr bool isWorld(int world) {
    return world >= 0 && world < WorldCount;
}

constexpr int SectorsPerWorldSide = 16; // a world is 16 x 16 sectors
constexpr int SectorTilesAcross = 18;
constexpr int SectorTilesDown = 10;
constexpr int TilePixels = 16;
constexpr int SectorPixelsAcross = SectorTilesAcross * TilePixels;        // 288
constexpr int SectorPixelsDown = SectorTilesDown * TilePixels;            // 160
constexpr int WorldTilesAcross = SectorsPerWorldSide * SectorTilesAcross; // 288
constexpr int WorldTilesDown = SectorsPerWorldSide * SectorTilesDown;     // 160
constexpr int MaxSectorsPerLevel = 4; // a level is 1..4 sectors across and down

constexpr bool isSector(int x, int y) {
    return x >= 0 && x < SectorsPerWorldSide && y >= 0 && y < SectorsPerWorldSide;
}

} // namespace level
