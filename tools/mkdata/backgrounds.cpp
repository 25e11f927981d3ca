// The backgrounds: day hills, a cavern, a night city and a sunset sea, each in its 64 colours.
#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "level/data/level_files.h"
#include "tools/mkdata/paint.h"
#include "tools/mkdata/pictures.h"

namespace mkdata {

namespace {

// Ramp offsets and the shades in the painters below count from 0 to 63 within a background, and
// each gets First added when it becomes a palette index or a pixel.
constexpr int First = level::BackgroundFirstColour;

// The run of colours starts exactly at (r0, g0, b0) and ends exactly at (r1, g1, b1). The count
// must be at least 2, because the mixing divides by count - 1.
struct Ramp {
    int first, count;
    int r0, g0, b0, r1, g1, b1;
};

// Each background has four ramps: sky 0..23, far 24..39, near 40..55, highlights 56..63.
constexpr Ramp Ramps[BackgroundCount][4] = {
    {{0, 24, 14, 28, 58, 44, 56, 63},
     {24, 16, 18, 30, 40, 34, 46, 52},
     {40, 16, 6, 20, 6, 30, 52, 20},
     {56, 8, 50, 50, 20, 63, 63, 60}},
    {{0, 24, 2, 0, 6, 16, 8, 20},
     {24, 16, 8, 4, 12, 28, 18, 30},
     {40, 16, 10, 6, 4, 36, 24, 14},
     {56, 8, 20, 40, 50, 50, 63, 63}},
    {{0, 24, 0, 0, 8, 12, 10, 30},
     {24, 16, 6, 6, 16, 18, 18, 32},
     {40, 16, 2, 2, 6, 12, 12, 20},
     {56, 8, 50, 40, 10, 63, 60, 40}},
    {{0, 24, 56, 24, 10, 20, 10, 30},
     {24, 16, 40, 20, 24, 16, 8, 20},
     {40, 16, 4, 12, 30, 20, 36, 54},
     {56, 8, 63, 40, 10, 63, 63, 40}},
};

void setColours(level::Palette& palette, int number) {
    for (const Ramp& ramp : Ramps[number]) {
        for (int s = 0; s < ramp.count; ++s) {
            // Integer mix that hits both ends: the red of the day sky goes from 14 to 44 over 24
            // steps, so s = 12 gives 14 + 360 / 23 = 29 and s = 23 gives 44.
            const auto mix = [&](int a, int b) { return a + (b - a) * s / (ramp.count - 1); };
            level::setColour(palette, First + ramp.first + s, mix(ramp.r0, ramp.r1),
                             mix(ramp.g0, ramp.g1), mix(ramp.b0, ramp.b1));
        }
    }
}

// A skyline of height h(x) filled with a ramp slice from its top down.
template <typename Height>
void ridge(int layer, int base, int shades, Height height, int bottom = 200) {
    for (int x = 0; x < 320; ++x) {
        const int top = height(x);
        for (int y = top; y < bottom; ++y) {
            // The shades spread over the first 60 rows below the top, so with 16 shades row 30
            // takes shade 8. Deeper rows stay on the last shade; without the cap they would run
            // into the next ramp.
            kit::setByte(layer, x, y, First + base + std::min(shades - 1, (y - top) * shades / 60));
        }
    }
}

void sky(int layer, int rows) {
    // The last row reaches shade 23, the end of the sky ramp, whatever the height, but rows must
    // be more than 1.
    for (int y = 0; y < rows; ++y) fill(layer, 0, y, 320, 1, First + y * 23 / (rows - 1));
}

void paintHills(int layer) {
    sky(layer, 200);
    disc(layer, 250, 40, 14, First + 63);
    disc(layer, 250, 40, 11, First + 61);
    ridge(layer, 24, 16, [](int x) {
        // The far crest stays within 26 rows of 100 and the near one within 17 rows of 140. The
        // near ridge comes second so that it covers the foot of the far one.
        return 100 + static_cast<int>(18 * std::sin(x / 40.0) + 8 * std::sin(x / 13.0));
    });
    ridge(layer, 40, 16, [](int x) {
        return 140 + static_cast<int>(12 * std::sin(x / 25.0 + 2) + 5 * std::sin(x / 7.0));
    });
    Noise noise{3};
    for (int i = 0; i < 14; ++i) {
        const int x = noise.next(320);
        const int y = 150 + noise.next(30);
        disc(layer, x, y, 5, First + 42);
        fill(layer, x - 1, y + 5, 2, 6, First + 40);
    }
}

void paintCavern(int layer) {
    sky(layer, 200);
    Noise noise{11};
    for (int x = 0; x < 320; x += 1) {
        // The two waves add at most 22 either way. A column whose depth is not above zero keeps
        // the sky, and depth never passes 42, so y / 3 stays below the cap of 15.
        const int depth = 20 + static_cast<int>(12 * std::sin(x / 9.0) + 10 * std::sin(x / 31.0));
        for (int y = 0; y < depth; ++y) kit::setByte(layer, x, y, First + 24 + std::min(15, y / 3));
    }
    for (int i = 0; i < 22; ++i) {
        const int x = noise.next(320);
        const int length = 20 + noise.next(50);
        // Each row is centred on x and narrows downwards: a length of 60 starts 13 pixels wide and
        // ends in nine rows of a single pixel.
        for (int y = 0; y < length; ++y)
            fill(layer, x - (length - y) / 10, y, 2 * ((length - y) / 10) + 1, 1, First + 28);
    }
    ridge(layer, 40, 16, [](int x) {
        return 150 + static_cast<int>(15 * std::sin(x / 19.0) + 6 * std::sin(x / 5.0));
    });
    for (int i = 0; i < 30; ++i)
        kit::setByte(layer, noise.next(320), 40 + noise.next(100), First + 56 + noise.next(8));
}

void paintCity(int layer) {
    sky(layer, 200);
    Noise noise{5};
    for (int i = 0; i < 120; ++i)
        kit::setByte(layer, noise.next(320), noise.next(110), First + 56 + noise.next(8));
    disc(layer, 60, 36, 10, First + 62);
    // A sky shade laid off-centre over the bright disc leaves a crescent. The gradient behind it
    // runs from shade 2 to 4, so shade 5 nearly blends in.
    disc(layer, 65, 33, 9, First + 5);
    // The far row of buildings, with higher roofs, is painted first, and the near row then covers
    // its lower part.
    for (int layerOfCity = 0; layerOfCity < 2; ++layerOfCity) {
        int x = -noise.next(20);
        while (x < 320) {
            const int width = 18 + noise.next(24);
            const int top = (layerOfCity ? 110 : 80) + noise.next(50);
            const int colour = First + (layerOfCity ? 40 : 26);
            fill(layer, x, top, width, 200 - top, colour);
            // The window grid starts 4 rows below the roof and 3 columns in from the side. About
            // one window in three is lit, in one of the first four highlights.
            for (int wy = top + 4; wy < 190; wy += 7) {
                for (int wx = x + 3; wx < x + width - 3; wx += 5) {
                    if (noise.next(3) == 0) fill(layer, wx, wy, 2, 3, First + 56 + noise.next(4));
                }
            }
            x += width + noise.next(6);
        }
    }
}

void paintSea(int layer) {
    sky(layer, 110);
    // The sun reaches down to row 126, past the horizon at row 110, so the water has to be painted
    // after it.
    disc(layer, 160, 104, 22, First + 60);
    disc(layer, 160, 104, 18, First + 63);
    fill(layer, 0, 110, 320, 90, First + 40);
    for (int y = 110; y < 200; ++y) {
        // The shade climbs from 40 to 54 at row 199. The extra 1 for a wave crest then gives 55,
        // still inside the near ramp.
        const int shade = 40 + (y - 110) * 15 / 90;
        for (int x = 0; x < 320; ++x) {
            const int wave = static_cast<int>(3 * std::sin(x / 6.0 + y * 0.7));
            kit::setByte(layer, x, y, First + shade + (wave > 1 ? 1 : 0));
        }
        // The sun's glitter widens from 20 pixels at row 110 to 98 at row 149, with a brighter
        // line on every third row.
        if (y < 150)
            fill(layer, 160 - (y - 100), y, 2 * (y - 100), 1, First + 56 + (y % 3 == 0 ? 4 : 1));
    }
    ridge(
        layer, 24, 16,
        [](int x) {
            // From x = 100 on, the top of 200 lies below the bottom limit of 111, so nothing is
            // drawn. The headland slopes into the sea before that: at x = 99 its top is already
            // 112.
            return x < 100 ? 90 + static_cast<int>(10 * std::sin(x / 15.0)) + x / 5 : 200;
        },
        111);
}

} // namespace

// The number must be a valid index into Ramps, because setColours reads the table before the
// switch is reached. The palette has to be filled before writePaletteRows receives it, and that
// call comes after the layer is cleared and painted.
void paintBackground(int layer, int number, level::Palette& palette) {
    setColours(palette, number);
    kit::clearLayer(layer);
    switch (number) {
    case 0:
        paintHills(layer);
        break;
    case 1:
        paintCavern(layer);
        break;
    case 2:
        paintCity(layer);
        break;
    default:
        paintSea(layer);
        break;
    }
    level::writePaletteRows(layer, palette, level::BackgroundFirstColour, level::PictureColours);
}

} // namespace mkdata
