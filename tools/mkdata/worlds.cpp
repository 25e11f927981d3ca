/*
 * Turns short level plans into complete levels and writes them world by world into the kit's map
 * planes. For each plan, buildLevel resets the outputs, sets the effects and runs the laying
 * passes, which share one Builder and its noise stream. The ground pass must come first, because
 * it fills the surface heights that the decor and object passes read. After that, layWorld fits
 * the cells to the painted tile set, holds the effect words in range and writes records and cells.
 * The same plan and seed give the same level, which the demo starts rely on.
 */
#include "tools/mkdata/worlds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "kit/kit.h"
#include "level/data/effects_ranges.h"
#include "level/data/map_planes.h"
#include "level/data/master_choices.h"
#include "level/data/world.h"
#include "level/map/normalise.h"
#include "level/map/tile_images.h"
#include "tools/mkdata/paint.h"
#include "tools/mkdata/pictures.h"

namespace mkdata {

namespace {

using namespace level;

// Sizes from one sector up to four by four; world 0 has two levels in the demo range (sector x
// 2..9, y 4..5) and world 3 one that reaches the last column of the map planes.
constexpr LevelPlan World0[] = {
    {0, 0, 1, 1, 0, 0, '1', Style::Meadow, "Ashgrove gate"},
    {2, 4, 2, 2, 0, 0, '1', Style::Meadow, "Mira's first run"},
    {6, 4, 1, 1, 2, 2, '2', Style::Town, "Rooftop dash"},
    {10, 8, 4, 4, 2, 2, '3', Style::Town, "Old town maze"},
};
// The levels of a world share its map planes, so their sector rectangles must stay apart: here x 0
// to 2 at y 0, and x 4 to 5 at y 6 to 8.
constexpr LevelPlan World1[] = {
    {0, 0, 3, 1, 0, 0, '2', Style::Meadow, "Briar path"},
    {4, 6, 2, 3, 3, 0, '1', Style::Harbor, "Falls of briar"},
};
constexpr LevelPlan World2[] = {
    {1, 1, 2, 2, 1, 1, '3', Style::Cavern, "Hollow halls"},
    {8, 2, 1, 4, 1, 1, '2', Style::Cavern, "Deep shaft"},
};
// Magma core covers sectors 12 to 15 both ways, since 12 + 4 - 1 = 15; a larger size or start
// would pass the last column.
constexpr LevelPlan World3[] = {
    {0, 0, 4, 2, 1, 1, '3', Style::Cavern, "Cinder run"},
    {12, 12, 4, 4, 1, 1, '1', Style::Cavern, "Magma core"},
};
constexpr LevelPlan World4[] = {
    {5, 5, 2, 1, 3, 2, '2', Style::Harbor, "Harbor docks"},
};

// Scroll, palette effects, second layer and translucency by style.
void setEffects(const LevelPlan& plan, LevelSettings& s) {
    // Values common to the styles come first, because the cases below overwrite some of them.
    // Fields not set here keep the zeros from buildLevel, which leaves fades and rotations off for
    // the meadow.
    s.backgroundScroll.mode = DepthScroll;
    s.backgroundScroll.speed = 4;
    s.secondLayer.mode = BackSecondLayer;
    s.secondLayer.depth = 8;
    s.secondLayer.wrapSectorsX = 1;
    s.secondLayer.wrapSectorsY = 1;
    switch (plan.style) {
    case Style::Meadow:
        break;
    case Style::Town:
        s.backgroundFade.on = 1;
        s.backgroundFade.steps = 40;
        s.backgroundFade.target[0] = 4;
        s.backgroundFade.target[1] = 4;
        s.backgroundFade.target[2] = 20;
        s.tileRotation.on = 1; // the lit windows and lamps glow in turn
        // Colours 177 to 184, directly after the range 169 to 176 that the caverns rotate.
        s.tileRotation.first = 128 + 49;
        s.tileRotation.last = 128 + 56;
        break;
    case Style::Cavern:
        s.tileRotation.on = 1; // lava
        s.tileRotation.first = 128 + 41;
        s.tileRotation.last = 128 + 48;
        s.tileRotation.left = 1;
        s.secondLayer.mode = FrontSecondLayer; // drifting mist in front
        s.secondLayer.depth = 20;
        s.secondLayer.driftSpeedX = 6;
        s.secondLayer.driftSpeedY = 2;
        break;
    case Style::Harbor:
        s.backgroundScroll.mode = AutoScroll;
        s.backgroundScroll.speed = 6;
        s.backgroundScroll.left = 1;
        s.backgroundRotation.on = 1; // the sea glitters
        s.backgroundRotation.first = 64 + 40;
        s.backgroundRotation.last = 64 + 47;
        s.secondLayer.mode = NormalSecondLayer;
        break;
    }
    // Each translucent colour has its own opacity, but all cover the same colours 64 to 127.
    constexpr int Opacity[TranslucentColours] = {45, 30, 50, 35, 40, 45, 40, 50};
    for (int k = 0; k < TranslucentColours; ++k) {
        translucentColour(s, k).opacity = static_cast<int16_t>(Opacity[k]);
        translucentColour(s, k).first = 64;
        translucentColour(s, k).last = 127;
    }
}

// What the laying passes share: references to the caller's maps, which must outlive it, and one
// noise stream. An added or dropped draw therefore changes everything drawn later in the level.
struct Builder {
    const LevelPlan& plan;
    TileMap& tiles;
    ObjectMap& objects;
    Noise noise;
    int columns, rows;

    // Cells outside the level are dropped, so passes may place shapes that overhang an edge or use
    // fixed positions in a small level.
    void tile(int c, int r, int code, int plane = 0) {
        if (c >= 0 && c < columns && r >= 0 && r < rows)
            tileCell(tiles, plane, c, r) = static_cast<int16_t>(code);
    }
    void object(int c, int r, int number) {
        if (c >= 0 && c < columns && r >= 0 && r < rows)
            objectCell(objects, c, r) = static_cast<uint8_t>(number);
    }
    // Unlike the setters this does not check the range; the caller must pass a cell inside the
    // map.
    bool empty(int c, int r) const { return tileCell(tiles, 0, c, r) == 0; }
};

// The ground line, one height per column, with pools and gaps.
void layGround(Builder& b, std::array<int, 72>& surface) {
    const bool cave = b.plan.style == Style::Cavern;
    for (int c = 0; c < b.columns; ++c) {
        // The wave stays within 3.5 either way. With sector x 0, column 0 has wave 0, 1.5 rounds
        // to 2, and the top is rows - 5 before clamping. The limit rows - 2 leaves a row below
        // each surface cell for a pool to start in.
        const double wave = std::sin(c / 5.0 + b.plan.sectorX) * 1.5 + std::sin(c / 13.0) * 2;
        surface[c] = std::clamp(b.rows - 3 - static_cast<int>(std::lround(wave + 1.5)), b.rows / 2,
                                b.rows - 2);
    }
    for (int c = 0; c < b.columns; ++c) {
        const int top = surface[c];
        // Columns 14 to 17, 38 to 41 and so on. The surface cell of a pool column stays empty,
        // which is how layDecor recognises it.
        const bool pool = (c % 24) >= 14 && (c % 24) <= 17;
        if (pool) {
            // A pool of water (lava in the caverns) a row below the ground.
            for (int r = top + 1; r < b.rows; ++r)
                b.tile(c, r,
                       r == top + 1 ? (cave ? tile::LavaBubbles : tile::WaterWaves)
                                    : (cave ? tile::LavaBubbles : tile::blend(tile::Water)));
            b.object(c, top + 1, cave ? 151 : 153);
            continue;
        }
        // Rows count downwards, so a larger neighbour is a lower one: top 11 beside left 12 gives
        // a left corner. Edge columns compare with themselves, and where both sides drop, the
        // right corner wins.
        const int left = c > 0 ? surface[c - 1] : top;
        const int right = c + 1 < b.columns ? surface[c + 1] : top;
        int code = tile::GroundTop;
        if (left > top) code = tile::CornerLeft;
        if (right > top) code = tile::CornerRight;
        b.tile(c, top, code);
        b.object(c, top, 1);
        for (int r = top + 1; r < b.rows; ++r) {
            b.tile(c, r,
                   r == b.rows - 1 ? tile::Bottom
                                   : (cave && r % 3 == 0 ? tile::Cracked : tile::Ground));
        }
    }
}

void layDecor(Builder& b, const std::array<int, 72>& surface) {
    const int decor[] = {tile::Tuft,  tile::Flower, tile::Bush, tile::Pebble,
                         tile::Fence, tile::Lamp,   tile::Sign};
    for (int c = 0; c < b.columns; ++c) {
        const int r = surface[c] - 1;
        // Skips the pools, whose surface cell is empty, so that no plant or lamp stands over water
        // or lava.
        if (!b.empty(c, surface[c])) {
            if (b.noise.next(4) == 0)
                b.tile(c, r, decor[b.noise.next(7)]);
            else if (b.noise.next(9) == 0)
                b.tile(c, r, tile::Torch);
        }
    }
    // Floating ledges with gems, crates and a ladder.
    for (int c = 3; c + 5 < b.columns; c += 9) {
        // Never above row 2, so the gem and crate one row higher stay clear of the twinkles in row
        // 0. A surface of 11 and a draw of 1 give row 7.
        const int r = std::max(2, surface[c] - 3 - b.noise.next(2));
        for (int k = 0; k < 4; ++k) {
            b.tile(c + k, r, tile::Ledge);
            b.object(c + k, r, 4);
        }
        b.tile(c + 1, r - 1, tile::GemSpin);
        b.object(c + 2, r - 1, 49 + b.noise.next(6));
        // Ledges start at columns 3, 12, 21 and so on, so every other one gets a crate.
        if (c % 2) b.tile(c + 3, r - 1, tile::Crate);
    }
    // A column of blocks, brick wall and a glass window.
    if (b.columns > 12) {
        // More than 12 columns put c at 6 or higher, so c - 3 and c + 3 are valid indexes into
        // surface, which is not range-checked as tile is.
        const int c = b.columns / 2;
        for (int r = surface[c] - 3; r < surface[c]; ++r)
            b.tile(c, r, r == surface[c] - 3 ? tile::ColumnTop : tile::Column);
        b.tile(c + 2, surface[c + 2] - 1, tile::Brick);
        b.tile(c + 2, surface[c + 2] - 2, tile::blend(tile::Glass));
        b.tile(c + 3, surface[c + 3] - 1, tile::Beacon);
        b.tile(c - 3, surface[c - 3] - 1, tile::Fan);
    }
    // A shimmering surface strip and a row of twinkles in the sky.
    for (int c = 0; c < std::min(5, b.columns); ++c) b.tile(c, 0, tile::Twinkle);
    b.tile(b.columns - 1, 1, tile::Blink);
    // Sector x picks one of five surface tiles: x 8 gives the fourth, 8 % 5 = 3.
    b.tile(b.columns - 2, 1, tile::SurfaceFirst + (b.plan.sectorX % 5));
}

// The second tile layer: far hills and clouds behind, or a mist pattern in front.
void laySecondLayer(Builder& b) {
    if (b.plan.style == Style::Cavern) {
        // Mist in groups of three columns with gaps of three, alternating between rows 3 and 4. It
        // ends at column 17 however wide the level is.
        for (int c = 0; c < 18; ++c) {
            if (c % 6 < 3) b.tile(c, 3 + c % 2, tile::blend(tile::Mist), 1);
        }
        b.tile(8, 7, tile::blend(tile::Shade), 1);
        return;
    }
    for (int c = 0; c < b.columns; ++c) {
        // The hill line steps by one row every three columns: columns 0 to 2 lie one row higher
        // than 3 to 5.
        const int top = b.rows / 2 - 1 + (c / 3) % 2;
        b.tile(c, top, tile::FarTop, 1);
        for (int r = top + 1; r < b.rows; ++r) b.tile(c, r, tile::FarFill, 1);
    }
    // The loop bound keeps both halves of a cloud inside the level. Clouds use rows 2 to 4, so the
    // moon and stars in row 1 do not replace them.
    for (int c = 2; c + 1 < b.columns; c += 7) {
        b.tile(c, 2 + c % 3, tile::CloudLeft, 1);
        b.tile(c + 1, 2 + c % 3, tile::CloudRight, 1);
    }
    b.tile(b.columns - 3, 1, tile::Moon, 1);
    b.tile(1, 1, tile::Stars, 1);
}

// Picture objects, a few of each family, placed above the ground.
void layObjects(Builder& b, const std::array<int, 72>& surface) {
    const int sprites[] = {75,  79,  83,  98,  107, 117, 125, 129, 133, 141, 146,
                           155, 160, 164, 165, 166, 200, 203, 230, 71,  72,  73,
                           85,  89,  90,  91,  92,  93,  95,  97,  114};
    // The sector sum makes levels start at different places in the list: sector 2, 4 starts at
    // index 6, sprite 125. The index advances only when a sprite is placed, and wraps at the end.
    int next = b.plan.sectorX + b.plan.sectorY;
    for (int c = 1; c + 1 < b.columns; c += 4) {
        const int r = surface[c] - 2;
        // Keeps the gems and ledge objects that layDecor has already put there, so this pass has
        // to run after it.
        if (r < 1 || objectCell(b.objects, c, r) != 0) continue;
        b.object(c, r, sprites[next++ % std::size(sprites)]);
    }
    b.object(1, 1, 224); // a sprite placeholder, shown in mode 2
}

} // namespace

// The spans point at constant arrays with static lifetime, so callers may keep references to the
// plans.
std::span<const LevelPlan> worldLevels(int world) {
    switch (world) {
    case 0:
        return World0;
    case 1:
        return World1;
    case 2:
        return World2;
    case 3:
        return World3;
    // Any number outside 0 to 3 gets the plans of world 4.
    default:
        return World4;
    }
}

void buildLevel(const LevelPlan& plan, int seed, LevelSettings& settings, TileMap& tiles,
                ObjectMap& objects) {
    settings = {};
    settings.sectorX = static_cast<int16_t>(plan.sectorX);
    settings.sectorY = static_cast<int16_t>(plan.sectorY);
    settings.sectorsAcross = static_cast<int16_t>(plan.across);
    settings.sectorsDown = static_cast<int16_t>(plan.down);
    setPictureNumber(settings.backgroundDigits, plan.background);
    setPictureNumber(settings.tileSetDigits, plan.tileSet);
    settings.musicName = plan.music;
    setEffects(plan, settings);
    // Both maps are emptied because callers reuse them; otherwise cells of a larger earlier level
    // would remain.
    tiles = {};
    objects = {};
    Builder builder{plan,
                    tiles,
                    objects,
                    Noise{static_cast<unsigned>(seed * 7919 + 1)},
                    SectorTilesAcross * plan.across,
                    SectorTilesDown * plan.down};
    // Room for 72 columns, the most a level may have, as the passes index it by column.
    std::array<int, 72> surface{};
    layGround(builder, surface);
    layDecor(builder, surface);
    laySecondLayer(builder);
    layObjects(builder, surface);
}

void layWorld(int world) {
    // Cleared once before the loop, not per level, since the levels are written into the same
    // planes one after another.
    for (int plane = 0; plane < MapPlanes; ++plane) kit::clearLayer(MapPlaneLayer + plane);
    auto tiles = std::make_unique<TileMap>();
    auto objects = std::make_unique<ObjectMap>();
    auto images = std::make_unique<TileImages>();
    Palette palette{};
    LevelSettings settings{};
    int index = 0;
    for (const LevelPlan& plan : worldLevels(world)) {
        // The index follows the order of the plans and feeds the seed, so reordering a world
        // changes its levels. The demo records pass the same seeds for levels 1 and 2 of world 0.
        buildLevel(plan, levelSeed(world, index++), settings, *tiles, *objects);
        // The level as the editors keep and save it: its cells placed by the rule of its tile
        // set, its palette-effect words in their ranges. Opening and saving changes nothing.
        paintTileSet(TileSetLayer, plan.tileSet, palette);
        // The images must be cut after this level's tile set is painted and before its columns are
        // normalised, since the next plan may use another set.
        cutTileImages(*images);
        for (int column = 0; column < NormaliseColumns; ++column)
            normaliseColumn(*tiles, *images, column);
        // Has to precede the record writing, so that the stored words are already the held ones.
        holdEffectRanges(settings);
        writeLevelRecords(settings, std::string(plan.text));
        writeLevelCells(settings, *tiles, *objects);
    }
}

} // namespace mkdata
