// The window redraws the shown screen every pass (70 per second), so both renderers must
// take a small part of the 14.3 ms a pass lasts.
#include "kit/kit.h"
#include "kit/sdl/frame_changes.h"
#include "kit/text/graphics_screen_render.h"
#include "kit/text/text_screen_render.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void textScreen(benchmark::State& state) {
    std::vector<kit::Cell> cells(kit::TextColumns * kit::TextRows);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7)};
    std::vector<uint32_t> pixels(kit::text::TextScreenWidth * kit::text::TextScreenHeight);
    for (auto _ : state) {
        kit::text::renderTextCells(cells.data(), {1, 1, false}, pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(textScreen);

void graphicsScreen(benchmark::State& state) {
    std::vector<uint8_t> indices(kit::LayerSize);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i * 13);
    std::vector<uint8_t> palette(768);
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 64);
    std::vector<uint32_t> pixels(kit::LayerSize);
    for (auto _ : state) {
        kit::text::renderIndexedPixels(indices.data(), palette.data(), pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(graphicsScreen);

// An idle level editor: a still picture whose outline colour pulses every pass, so the
// window finds the outline's rows among the 200 that stayed the same.
void changedRowsOfAPulsingOutline(benchmark::State& state) {
    std::vector<uint8_t> indices(kit::LayerSize);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i * 13 % 200);
    for (int x = 20; x < 300; ++x) indices[30 * kit::ScreenWidth + x] = 250;
    for (int x = 20; x < 300; ++x) indices[180 * kit::ScreenWidth + x] = 250;
    for (int y = 30; y <= 180; y += 10) indices[y * kit::ScreenWidth + 20] = 250;
    std::vector<uint8_t> palette(768, 20);
    kit::sdl::ShownRows shown;
    kit::sdl::takeChangedRows(indices.data(), palette.data(), kit::ScreenWidth, kit::ScreenHeight,
                              shown);
    uint8_t pulse = 0;
    for (auto _ : state) {
        palette[3 * 250] = ++pulse & 63;
        benchmark::DoNotOptimize(kit::sdl::takeChangedRows(
            indices.data(), palette.data(), kit::ScreenWidth, kit::ScreenHeight, shown));
    }
}
BENCHMARK(changedRowsOfAPulsingOutline);

} // namespace
