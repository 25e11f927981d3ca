// The level-effects step that runs every pass in every mode, with every effect on: both fades
// over their 64 colours, both rotations over their whole ranges, the background's automatic
// scroll and the second layer drifting in front. It has to be a negligible part of a pass.
#include <benchmark/benchmark.h>

#include "level/data/level_settings.h"
#include "level/data/palette.h"
#include "level/map/level_drift.h"
#include "level/palette/level_effects.h"

namespace {

using namespace level;

void BM_LevelEffectsEverythingOn(benchmark::State& state) {
    Palette base{};
    for (int i = 0; i < PaletteColours; ++i) setColour(base, i, i % 64, (i * 3) % 64, 63 - i % 64);
    Palette work = base;
    LevelSettings s{};
    for (const int on : {BgFadeOn, TileFadeOn, BgRotateOn, TileRotateOn}) s[on] = 1;
    s[BgFadeSteps] = 40;
    s[BgFadeRed] = 63;
    s[TileFadeSteps] = 63;
    s[TileFadeBlue] = 63;
    s[BgRotateFirst] = 64;
    s[BgRotateLast] = 127;
    s[TileRotateFirst] = 128;
    s[TileRotateLast] = 191;
    s[TileRotateLeft] = 1;
    s[BgScrollMode] = 1;
    s[BgScrollSpeed] = 16;
    s[SecondLayerMode] = ForegroundLayerMode;
    s[WrapSectorsX] = 2;
    s[WrapSectorsY] = 2;
    s[DriftSpeedX] = 7;
    s[DriftSpeedY] = 3;
    for (auto _ : state) {
        stepLevelEffects(s, work, base);
        benchmark::DoNotOptimize(work.data());
        benchmark::DoNotOptimize(s.data());
    }
}
BENCHMARK(BM_LevelEffectsEverythingOn)->Unit(benchmark::kNanosecond);

} // namespace
