#include "level/shell/tile_set_render.h"

#include <array>

#include "kit/kit.h"
#include "level/data/level_music.h"
#include "level/map/normalise.h"
#include "level/map/tile_images.h"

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

} // namespace

void renderTileSet(LevelData& data) {
    // The first retrace runs a music step too, so that no pass of the render stalls the music.
    musicPass(data);
    showNotice();
    cutTileImages(data.tileImages);
    for (int column = 0; column < NormaliseColumns; ++column) {
        musicPass(data);
        normaliseColumn(data.tileMap, data.tileImages, column);
    }
    cutSmallTileImages(data.smallTileImages);
}

} // namespace level
