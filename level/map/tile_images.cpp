/*
 * Copies fixed 16 x 16 and 8 x 8 blocks out of the tile set layer, which must already hold its
 * picture when either function runs.
 */
#include "level/map/tile_images.h"

#include <array>

#include "kit/kit.h"
#include "level/data/world.h"

namespace level {

void cutTileImages(TileImages& images) {
    size_t image = 0;
    for (int y = 0; y <= 80; y += TilePixels) {
        for (int x = 0; x <= 240; x += TilePixels) {
            kit::getBlock(TileSetLayer, x, y, x + 15, y + 15, images[image++].data());
        }
    }
    // The index runs on from the first loop, so the block at (0, 96) goes to index 96.
    for (int y = 96; y <= 176; y += TilePixels) {
        for (int x = 0; x <= 304; x += TilePixels) {
            kit::getBlock(TileSetLayer, x, y, x + 15, y + 15, images[image++].data());
        }
    }
}

void cutSmallTileImages(SmallTileImages& images) {
    constexpr std::array<int, 4> Xs = {0, 8, 112, 120};
    constexpr std::array<int, 4> Ys = {64, 72, 176, 184};
    for (int k = 0; k < SmallTileImageCount; ++k) {
        // For k = 6 the block starts at (112, 72).
        const int x = Xs[static_cast<size_t>(k % 4)];
        const int y = Ys[static_cast<size_t>(k / 4)];
        kit::getBlock(TileSetLayer, x, y, x + 7, y + 7, images[static_cast<size_t>(k)].data());
    }
}

} // namespace level
