#include "level/shell/tile_set_render.h"

#include <array>

#include "kit/kit.h"
#include "level/data/level_music.h"
#include "level/data/world.h"
#include "level/map/normalise.h"

namespace level {

namespace {

constexpr int NoticeX = 61;
constexpr int NoticeY = 94;
constexpr std::array<uint8_t, 3> NoticeRgb = {61, 53, 55};

// Colour 23 goes to the DAC only: the next pass sends the working palette and restores it.
void showNotice() {
    kit::setPalette(NoticeRgb.data(), RenderingNoticeColour, 1);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            kit::print(kit::Screen, RenderingNotice, NoticeX + dx, NoticeY + dy, 0);
        }
    }
    kit::print(kit::Screen, RenderingNotice, NoticeX, NoticeY, RenderingNoticeColour);
}

// Rows 0..5 hold 16 tiles each (images 1..96), rows 6..11 hold 20 (images 97..216).
void cutTileImages(LevelData& data) {
    size_t image = 0;
    for (int y = 0; y <= 80; y += TilePixels) {
        for (int x = 0; x <= 240; x += TilePixels) {
            kit::getBlock(TileSetLayer, x, y, x + 15, y + 15, data.tileImages[image++].data());
        }
    }
    for (int y = 96; y <= 176; y += TilePixels) {
        for (int x = 0; x <= 304; x += TilePixels) {
            kit::getBlock(TileSetLayer, x, y, x + 15, y + 15, data.tileImages[image++].data());
        }
    }
}

void cutSmallTileImages(LevelData& data) {
    constexpr std::array<int, 4> Xs = {0, 8, 112, 120};
    constexpr std::array<int, 4> Ys = {64, 72, 176, 184};
    for (int k = 0; k < SmallTileImageCount; ++k) {
        const int x = Xs[static_cast<size_t>(k % 4)];
        const int y = Ys[static_cast<size_t>(k / 4)];
        kit::getBlock(TileSetLayer, x, y, x + 7, y + 7,
                      data.smallTileImages[static_cast<size_t>(k)].data());
    }
}

} // namespace

void renderTileSet(LevelData& data) {
    // The first retrace runs a music step too, so that no pass of the render stalls the music.
    musicPass(data);
    showNotice();
    cutTileImages(data);
    for (int column = 0; column < NormaliseColumns; ++column) {
        musicPass(data);
        normaliseColumn(data.tileMap, data.tileImages, column);
    }
    cutSmallTileImages(data);
}

} // namespace level
