#include "level/palette/blend_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "level/data/level_music.h"

namespace level {

namespace {

// After these background colours of every translucent colour, one pass goes by.
constexpr int PauseEvery = 52;

struct Rgb {
    int r, g, b;
};

Rgb entry(const Palette& palette, int index) {
    const uint8_t* rgb = &palette[static_cast<size_t>(index) * 3];
    return {rgb[0], rgb[1], rgb[2]};
}

int distance(Rgb x, Rgb y) {
    return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
}

// The lowest index of first..last nearest to `target`, or 0 when none comes closer than
// NoMatchDistance. Settings read from disk may hold any byte, so the range is kept inside
// the palette.
int nearest(const Palette& palette, Rgb target, int first, int last) {
    int best = 0;
    int bestDistance = NoMatchDistance;
    for (int i = std::max(first, 0); i <= std::min(last, PaletteColours - 1); ++i) {
        const int d = distance(target, entry(palette, i));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

int mixComponent(int p, int q, int opacity) {
    if (p == q) return p;
    // The default rounding mode rounds halves to even; a half is exact in a double.
    return static_cast<int>(std::nearbyint(p + static_cast<double>(opacity * (q - p)) / 100.0));
}

void fillBlendTable(LevelData& data, void (*pause)(LevelData&)) {
    const Palette& palette = data.basePalette;
    for (int k = 0; k < TranslucentColours; ++k) {
        const int opacity = translucentColour(data.settings, k).opacity;
        const int first = translucentColour(data.settings, k).first;
        const int last = translucentColour(data.settings, k).last;
        const Rgb t = entry(palette, FirstTranslucentColour + k);
        for (int d = 0; d < PaletteColours; ++d) {
            const Rgb e = entry(palette, d);
            const Rgb mix = {mixComponent(e.r, t.r, opacity), mixComponent(e.g, t.g, opacity),
                             mixComponent(e.b, t.b, opacity)};
            data.blendTable[static_cast<size_t>(k * PaletteColours + d)] =
                static_cast<int16_t>(nearest(palette, mix, first, last));
            if (d % PauseEvery == PauseEvery - 1) pause(data);
        }
    }
}

void computeBlendTable(LevelData& data) {
    copyBaseToWork(data);
    fillBlendTable(data, musicPass);
}

} // namespace level
