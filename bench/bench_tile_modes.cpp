// Mode 3 at its heaviest: every cell of the edit field a blend tile, the second layer in front
// (ForeG) drifting, the background scrolling by itself. One headless pass of the level editor,
// and the mode's own steps with the level effects alone. The pass must stay under 2 % of a
// frame (1/70 s: 286 us).
#include <benchmark/benchmark.h>

#include "bench/starter_level_editor.h"
#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/shell/pass.h"
#include "level/tiles/tile_modes.h"

namespace {

struct BusyMode3 {
    bench::StarterLevelEditor starter{"bench_tile_modes"};
    level::Editor* editor = starter.editor.get();
    std::string& error = starter.error;

    bool open() {
        if (!starter.openRendered()) return false;
        level::LevelData& data = editor->data;
        data.editorState.mode = level::EditorMode::Tiles;
        data.editorState.tilePanelShown = true;
        data.editorState.scrollPadShown = true;
        data.editorState.gridShown = true;
        data.editorState.currentCell = 744;
        // Code 744 blends image 82, which is made of translucent colour 129 and one plain one.
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 72; ++column)
                level::tileCell(data.tileMap, 0, column, row) = 744;
        data.settings.secondLayer.mode = level::FrontSecondLayer;
        data.settings.secondLayer.depth = 40;
        data.settings.secondLayer.driftSpeedX = 10;
        data.settings.secondLayer.driftSpeedY = 3;
        data.settings.secondLayer.driftLeft = 1;
        data.settings.backgroundScroll.mode = level::AutoScroll;
        data.settings.backgroundScroll.speed = 16;
        editor->input.pointerX = 150; // over the field: the cursor cell is drawn too
        editor->input.pointerY = 40;
        return true;
    }
};

void BM_Mode3PassFullOfBlendTiles(benchmark::State& state) {
    BusyMode3 busy;
    if (!busy.open()) {
        state.SkipWithError(("the level editor did not start: " + busy.error).c_str());
        return;
    }
    bench::runPasses(state, *busy.editor);
}
BENCHMARK(BM_Mode3PassFullOfBlendTiles)->Unit(benchmark::kMicrosecond);

void BM_Mode3StepsFullOfBlendTiles(benchmark::State& state) {
    BusyMode3 busy;
    if (!busy.open()) {
        state.SkipWithError(("the level editor did not start: " + busy.error).c_str());
        return;
    }
    for (auto _ : state) {
        level::clearFrame();
        level::runModeSteps(*busy.editor);
        level::runLevelEffects(busy.editor->data);
        benchmark::DoNotOptimize(kit::mapLayer(level::FrameLayer));
    }
}
BENCHMARK(BM_Mode3StepsFullOfBlendTiles)->Unit(benchmark::kMicrosecond);

} // namespace
