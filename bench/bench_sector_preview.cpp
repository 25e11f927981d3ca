// The sector preview with everything in it: the background in depth scroll, the second layer
// in front drifting, the main layer full of blend cells, an object marker in each of the
// 20 x 12 cells it draws (numbers in turn, or the dearest one everywhere) and the heroine; /1 has
// the second layer full of blend cells too, /0 of plain transparent tiles. One headless pass of the
// level editor in mode 1, and the composition alone. The pass must stay under 2 % of a frame (1/70
// s: 286 us). Then zone2png's work on the starter data's 4 x 4-sector level: start-up reads,
// drawing and the PNG file in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/starter_level_editor.h"
#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/preview/sector_view.h"
#include "tools/mkdata/starter_data.h"
#include "tools/zone2png/level_picture.h"

namespace {

struct BusyPreview {
    bench::StarterLevelEditor starter{"bench_sector_preview"};
    level::Editor* editor = starter.editor.get();
    std::string& error = starter.error;

    // The second layer full of blend cells too, or of plain transparent ones (code 2); the
    // markers all `marker`, or numbers 48..255 in turn when it is 0.
    bool open(bool blendSecondLayer, int marker = 0) {
        if (!starter.openRendered()) return false;
        level::LevelData& data = editor->data;
        // The starter level is a demo level.
        data.editorState.mode = level::EditorMode::SectorPreview;
        // Code 744 blends image 82, which is made of translucent colour 129 and one plain one.
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 72; ++column) {
                level::tileCell(data.tileMap, 0, column, row) = 744;
                level::tileCell(data.tileMap, 1, column, row) = blendSecondLayer ? 744 : 2;
            }
        }
        for (int row = -1; row <= 40; ++row)
            for (int column = -1; column <= 72; ++column)
                level::objectCell(data.objectMap, column, row) = static_cast<uint8_t>(
                    marker != 0 ? marker : 48 + (column * 7 + row * 13 + 260) % 208);
        data.settings.secondLayer.mode = level::FrontSecondLayer;
        data.settings.secondLayer.depth = 40;
        data.settings.secondLayer.driftSpeedX = 10;
        data.settings.secondLayer.driftSpeedY = 3;
        data.settings.backgroundScroll.mode = level::DepthScroll;
        data.settings.backgroundScroll.speed = 4;
        data.editorState.previewX = 1000; // off the cell grid: partial cells at the edges
        data.editorState.previewY = 700;
        editor->input.pointerX = 250; // over the field, the left button up
        editor->input.pointerY = 120;
        return true;
    }
};

void BM_PreviewPassFullOfBlendCells(benchmark::State& state) {
    BusyPreview busy;
    if (!busy.open(state.range(0) != 0)) {
        state.SkipWithError(("the level editor did not start: " + busy.error).c_str());
        return;
    }
    bench::runPasses(state, *busy.editor);
}
BENCHMARK(BM_PreviewPassFullOfBlendCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The dearest marker, 203, in every cell.
void BM_PreviewPassFullOfTheDearestMarker(benchmark::State& state) {
    BusyPreview busy;
    if (!busy.open(true, 203)) {
        state.SkipWithError(("the level editor did not start: " + busy.error).c_str());
        return;
    }
    bench::runPasses(state, *busy.editor);
}
BENCHMARK(BM_PreviewPassFullOfTheDearestMarker)->Unit(benchmark::kMicrosecond);

void BM_SectorViewFullOfBlendCells(benchmark::State& state) {
    BusyPreview busy;
    if (!busy.open(state.range(0) != 0)) {
        state.SkipWithError(("the level editor did not start: " + busy.error).c_str());
        return;
    }
    level::Editor& editor = *busy.editor;
    for (auto _ : state) {
        level::stepAnimation(editor.animation);
        level::drawSectorView(editor.data, editor.animation, 62, 43);
        benchmark::DoNotOptimize(kit::mapLayer(level::FrameLayer));
    }
}
BENCHMARK(BM_SectorViewFullOfBlendCells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Zone2pngFourByFourLevel(benchmark::State& state) {
    // zone2png opens and closes the kit itself: only the starter data's folder is needed.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_zone2png_" + std::to_string(::getpid()));
    const std::string error = mkdata::writeStarterData(folder.string());
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        zone2png::LevelPicture picture;
        // The starter data's 4 x 4 level: world A, sectors 10..13 x 8..11.
        const std::string problem =
            zone2png::drawLevelPicture({folder.string(), 0, 10, 8, 70, {}}, picture);
        if (!problem.empty()) {
            state.SkipWithError(problem.c_str());
            break;
        }
        std::vector<uint8_t> png;
        const std::string encoded = zone2png::encodeLevelPicture(picture, png);
        if (!encoded.empty()) {
            state.SkipWithError(encoded.c_str());
            break;
        }
        benchmark::DoNotOptimize(png.data());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Zone2pngFourByFourLevel)->Unit(benchmark::kMillisecond);

} // namespace
