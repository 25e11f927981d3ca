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
    s.backgroundFade.on = s.tileFade.on = s.backgroundRotation.on = s.tileRotation.on = 1;
    s.backgroundFade.steps = 40;
    s.backgroundFade.target[0] = 63;
    s.tileFade.steps = 63;
    s.tileFade.target[2] = 63;
    s.backgroundRotation.first = 64;
    s.backgroundRotation.last = 127;
    s.tileRotation.first = 128;
    s.tileRotation.last = 191;
    s.tileRotation.left = 1;
    s.backgroundScroll.mode = AutoScroll;
    s.backgroundScroll.speed = 16;
    s.secondLayer.mode = FrontSecondLayer;
    s.secondLayer.wrapSectorsX = 2;
    s.secondLayer.wrapSectorsY = 2;
    s.secondLayer.driftSpeedX = 7;
    s.secondLayer.driftSpeedY = 3;
    for (auto _ : state) {
        runLevelEffects(editor->data);
        benchmark::DoNotOptimize(editor->data.workPalette.data());
        benchmark::DoNotOptimize(&s);
    }
}
BENCHMARK(BM_LevelEffectsEverythingOn)->Unit(benchmark::kNanosecond);

} // namespace
