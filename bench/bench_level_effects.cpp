// The level-effects step that runs every pass in every mode, with every effect on: both fades
// over their 64 colours, both rotations over their whole ranges, the background's automatic
// scroll and the second layer drifting in front. It has to be a negligible part of a pass.
#include <benchmark/benchmark.h>

#include <memory>

#include "level/map/level_drift.h"
#include "level/shell/pass.h"

namespace {

using namespace level;

void BM_LevelEffectsEverythingOn(benchmark::State& state) {
    auto editor = std::make_unique<Editor>();
    Palette& base = editor->data.basePalette;
    for (int i = 0; i < PaletteColours; ++i) setColour(base, i, i % 64, (i * 3) % 64, 63 - i % 64);
    editor->data.workPalette = base;
    LevelSettings& s = editor->data.settings;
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
    s[SecondLayerMode] = FrontSecondLayer;
    s[WrapSectorsX] = 2;
    s[WrapSectorsY] = 2;
    s[DriftSpeedX] = 7;
    s[DriftSpeedY] = 3;
    for (auto _ : state) {
        runLevelEffects(editor->data);
        benchmark::DoNotOptimize(editor->data.workPalette.data());
        benchmark::DoNotOptimize(&s);
    }
}
BENCHMARK(BM_LevelEffectsEverythingOn)->Unit(benchmark::kNanosecond);

} // namespace
