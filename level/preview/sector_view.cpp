#include "level/preview/sector_view.h"

#include <algorithm>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/heroine_colours.h"
#include "level/data/world.h"
#include "level/map/background_place.h"
#include "level/map/cell_draw.h"
#include "level/map/edit_field.h"
#include "level/map/object_view.h"

namespace level {

namespace {

constexpr int HeroineSide = 32;
constexpr int HeroinePage = 'B'; // her four frames are on interface page B
struct Corner {
    int x, y;
};
constexpr Corner HeroineFrames[] = {{160, 160}, {64, 0}, {64, 160}, {160, 0}};

// Draws 19 x 11 cells of `plane`; screen cell (i, j) shows the map cell cellAt(i, j), moved by
// the offset's part cell (ox mod 16, oy mod 16). Cells outside the map are not drawn.
template <typename CellAt>
void drawCells(const LevelData& data, int plane, int tick, int ox, int oy, CellAt cellAt) {
    for (int j = 0; j < FieldRows; ++j) {
        for (int i = 0; i < FieldColumns; ++i) {
            const auto [column, row] = cellAt(i, j);
            if (!inLevelMap(column, row)) continue;
            drawCell(FrameLayer, FieldLeft + TilePixels * i - ox % TilePixels,
                     FieldTop + TilePixels * j - oy % TilePixels,
                     tileCell(data.tileMap, plane, column, row), tick, data);
        }
    }
}

void drawPlaneAt(const LevelData& data, int plane, int tick, int ox, int oy) {
    drawCells(data, plane, tick, ox, oy, [&](int i, int j) {
        return Corner{ox / TilePixels + i, oy / TilePixels + j};
    });
}

// Plane 1 in front: its first WrapSectorsX x WrapSectorsY sectors repeated in both directions,
// drifting by DriftPosX and DriftPosY and moving with the view at depth / 16 of its speed.
void drawFrontLayer(const LevelData& data, int tick, int viewX, int viewY) {
    const LevelSettings& s = data.settings;
    // A damaged record may hold any byte here: 0 repeats as 1 (as the drift step makes it) and
    // nothing repeats wider than the map holds.
    const int w =
        SectorTilesAcross * std::clamp<int>(s.secondLayer.wrapSectorsX, 1, MaxSectorsPerLevel);
    const int h =
        SectorTilesDown * std::clamp<int>(s.secondLayer.wrapSectorsY, 1, MaxSectorsPerLevel);
    const int depth = s.secondLayer.depth & 255;
    const int ox = std::max(0, s.secondLayer.driftX / 16 + viewX * depth / 16);
    const int oy = std::max(0, s.secondLayer.driftY / 16 + viewY * depth / 16);
    drawCells(data, 1, tick, ox, oy, [&](int i, int j) {
        return Corner{(ox / TilePixels % w + i) % w, (oy / TilePixels % h + j) % h};
    });
}

void drawHeroine(LevelData& data, int tick, int k, int viewX, int viewY) {
    const int f = tick / 8;
    const Corner from = HeroineFrames[f <= 3 ? f : 7 - f];
    Block<HeroineSide, HeroineSide> picture{};
    kit::getBlock(interfacePageLayer(HeroinePage), from.x, from.y, from.x + HeroineSide - 1,
                  from.y + HeroineSide - 1, picture.data());
    setHeroineColours(data.workPalette, data.demoVariables, k);
    const DemoStart start = demoStart(data.demoVariables, k);
    // Centred on the start cell, her top at the cell's top.
    kit::setTransparent();
    kit::put(FrameLayer, start.x - viewX - 8, start.y - viewY, picture.data());
}

} // namespace

int backLayerDepth(int depth) {
    return wrapped(depth + 68, 17);
}

int demoShown(const LevelData& data) {
    const int x = data.settings.sectorX, y = data.settings.sectorY;
    if (data.editorState.currentWorld != 0 || x < 2 || x > 9 || y < 4 || y > 5) return -1;
    return x / 2 - 1;
}

DemoStart demoStart(const DemoVariables& demos, int k) {
    const auto& d = demos[static_cast<size_t>(k)];
    return {d[4] + 256 * d[5], d[2] + 256 * d[3]};
}

void setDemoStart(DemoVariables& demos, int k, DemoStart start) {
    auto& d = demos[static_cast<size_t>(k)];
    d[4] = static_cast<int16_t>(start.x & 255);
    d[5] = static_cast<int16_t>(start.x / 256);
    d[2] = static_cast<int16_t>(start.y & 255);
    d[3] = static_cast<int16_t>(start.y / 256);
}

void drawSectorView(LevelData& data, const AnimationCounters& counters, int viewX, int viewY,
                    SectorParts parts) {
    const LevelSettings& s = data.settings;
    const int tick = counters.animTick;
    if (parts.background) placeBackground(FrameLayer, s, viewX, viewY);
    if (parts.secondLayer && s.secondLayer.mode == BackSecondLayer) {
        const int depth = backLayerDepth(s.secondLayer.depth);
        drawPlaneAt(data, 1, tick, viewX * depth / 16, viewY * depth / 16);
    }
    if (parts.secondLayer && s.secondLayer.mode == NormalSecondLayer)
        drawPlaneAt(data, 1, tick, viewX, viewY);
    if (parts.mainLayer && s.tilesOverObjects == 0) drawPlaneAt(data, 0, tick, viewX, viewY);
    if (parts.objects) {
        ObjectViewPlace place;
        place.viewX = viewX;
        place.viewY = viewY;
        drawObjectView(data, counters, ObjectViewUse::Preview, place);
        const int k = demoShown(data);
        if (k >= 0) drawHeroine(data, tick, k, viewX, viewY);
    }
    if (parts.mainLayer && s.tilesOverObjects == 1) drawPlaneAt(data, 0, tick, viewX, viewY);
    if (parts.secondLayer && s.secondLayer.mode == FrontSecondLayer)
        drawFrontLayer(data, tick, viewX, viewY);
}

} // namespace level
