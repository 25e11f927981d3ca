// The picture editor (mode 6): one headless pass of the level editor at the largest zoom
// (8 x 8, the window scaled from 30 x 14 pixels) and at the smallest (1 x 1, 240 x 112), with
// the pointer over the window and the select tool's crawling outline; and a flood fill of the
// whole picture (64000 pixels of one colour).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/starter_level_editor.h"
#include "kit/kit.h"
#include "level/data/level_data.h"
#include "level/picture/picture_settings.h"

namespace {

void BM_Mode6Pass(benchmark::State& state) {
    bench::StarterLevelEditor starter("bench_picture_editor");
    if (!starter.open()) {
        state.SkipWithError(starter.error.c_str());
        return;
    }
    level::Editor& editor = *starter.editor;
    level::EditorState& words = editor.data.editorState;
    words.mode = level::EditorMode::PictureEditor;
    const auto zoom = static_cast<size_t>(state.range(0));
    level::editedSettings(words).zoom = static_cast<int16_t>(zoom);
    level::editedSettings(words).previousZoom = static_cast<int16_t>(zoom);
    level::editedSettings(words).extentX = static_cast<int16_t>(level::ZoomExtentX[zoom]);
    level::editedSettings(words).extentY = static_cast<int16_t>(level::ZoomExtentY[zoom]);
    level::editedSettings(words).tool = level::SelectTool;
    bench::runPasses(state, editor);
    state.SetLabel(zoom == 0 ? "zoom 1 x 1" : "zoom 8 x 8");
}
BENCHMARK(BM_Mode6Pass)->Arg(3)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_FloodFillWholePicture(benchmark::State& state) {
    if (kit::init(level::EditorLayers, 0, 0) != 0) {
        state.SkipWithError("no kit");
        return;
    }
    uint8_t* picture = kit::mapLayer(level::BackgroundLayer);
    std::fill_n(picture, kit::LayerSize, uint8_t(64));
    int colour = 65;
    for (auto _ : state) {
        kit::floodFill(level::BackgroundLayer, 160, 100, colour);
        colour = colour == 65 ? 64 : 65; // every fill recolours the whole picture
        benchmark::DoNotOptimize(picture[0]);
    }
    kit::close();
}
BENCHMARK(BM_FloodFillWholePicture)->Unit(benchmark::kMicrosecond);

} // namespace
