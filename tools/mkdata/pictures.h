// The backgrounds (BITS\nn.BIT, colours 64..127) and tile sets (TILES\nn.TIL, colours
// 128..191) of the starter data, each painted into a kit layer with its palette.
#pragma once

#include "level/data/palette.h"

namespace mkdata {

constexpr int BackgroundCount = 4; // BITS\00.BIT .. 03.BIT
constexpr int TileSetCount = 3;    // TILES\00.TIL .. 02.TIL

// Paints the picture and sets its 64 colours (64..127 or 128..191) in `palette`.
void paintBackground(int layer, int number, level::Palette& palette);
void paintTileSet(int layer, int number, level::Palette& palette);

// Tile images of the tile sets that the maps place (numbers as the tile-set picture counts
// them, codes as the map stores them).
namespace tile {
constexpr int Ground = 1, GroundTop = 2, CornerLeft = 3, CornerRight = 4, EdgeLeft = 5,
              EdgeRight = 6, Bottom = 7, Brick = 8, Block = 9, Cracked = 10, Plate = 11, Crate = 12,
              Ladder = 13, Ledge = 14, SlopeUp = 15, SlopeDown = 16, Tuft = 17, Flower = 18,
              Pebble = 19, Bush = 20, Fence = 21, Sign = 22, Window = 23, PipeAcross = 24,
              PipeDown = 25, PipeBend = 26, Chain = 27, Spikes = 28, ColumnTop = 29, Column = 30,
              ColumnBase = 31, Lamp = 32, Glass = 81, Water = 82, Mist = 83, Shade = 84,
              FarFill = 91, FarTop = 92, CloudLeft = 93, CloudRight = 94, Stars = 95, Moon = 96;
// Animated codes.
constexpr int GemSpin = 408;      // 16 frames, images 33..48
constexpr int WaterWaves = 385;   // 8 frames, images 49..56
constexpr int Torch = 386;        // 8 frames, images 57..64
constexpr int LavaBubbles = 341;  // 4 frames, images 65..68
constexpr int Beacon = 342;       // 69..72
constexpr int Conveyor = 343;     // 73..76
constexpr int Fan = 344;          // 77..80
constexpr int Twinkle = 489;      // 2 frames of 32 ticks, images 85, 86
constexpr int Blink = 598;        // 2 frames of 8 ticks, images 87, 88
constexpr int Shimmer = 261;      // flickers between 89 and 90
constexpr int SurfaceFirst = 442; // 442..446: five shimmering surfaces, images 177..216
// Blend codes of the translucent tiles (blend put of the image number).
constexpr int blend(int image) {
    return 662 + image;
}
} // namespace tile

} // namespace mkdata
