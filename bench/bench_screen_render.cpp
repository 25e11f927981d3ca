// The window redraws the shown screen every pass (70 per second), so both renderers must
// take a small part of the 14.3 ms a pass lasts.
#include "kit/kit.h"
#include "kit/sdl/frame_changes.h"
#include "kit/sdl/frame_draw.h"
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

// An idle level editor: a still picture whose interface colour pulses every pass, so the
// window finds the pulsing pixels among the 64000 that stayed the same. Arg 0: a box outline;
// 1: the outline and a row of labels; 2: every pixel's colour (the worst case); 3: the outline
// and a 16 x 16 tile drawn anew each pass (its rows' pixels change); 4: the outline and a grid
// drawn each pass in the other of two entries of one colour (as the level editor draws its grid).
void changedRectsOfAPulsingColour(benchmark::State& state) {
    std::vector<uint8_t> indices(kit::LayerSize);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i * 13 % 200);
    auto pulsing = [&](int x, int y) { indices[y * kit::ScreenWidth + x] = 250; };
    for (int x = 20; x < 300; ++x) pulsing(x, 30), pulsing(x, 180);
    for (int y = 30; y <= 180; ++y) pulsing(20, y), pulsing(299, y);
    if (state.range(0) == 1) {
        for (int y = 8; y < 16; ++y)
            for (int x = 0; x < kit::ScreenWidth; ++x)
                if ((x * 7 + y * 3) % 5 < 2) pulsing(x, y);
    }
    if (state.range(0) == 2) std::fill(indices.begin(), indices.end(), 250);
    std::vector<uint8_t> palette(768, 20);
    kit::sdl::ShownPicture shown;
    kit::sdl::takeChangedRects(indices.data(), palette.data(), kit::ScreenWidth, kit::ScreenHeight,
                               shown);
    uint8_t pulse = 0;
    for (auto _ : state) {
        palette[3 * 250] = ++pulse & 63;
        if (state.range(0) == 4) {
            const uint8_t entry = 251 + (pulse & 1);
            for (int y = 16; y <= 176; ++y)
                for (int x = 16; x <= 304; ++x)
                    if (x % 16 == 0 || y % 16 == 0) indices[y * kit::ScreenWidth + x] = entry;
        }
        if (state.range(0) == 3) {
            for (int y = 64; y < 80; ++y)
                for (int x = 48; x < 64; ++x)
                    indices[y * kit::ScreenWidth + x] = static_cast<uint8_t>(x + y + pulse);
        }
        benchmark::DoNotOptimize(kit::sdl::takeChangedRects(
            indices.data(), palette.data(), kit::ScreenWidth, kit::ScreenHeight, shown));
    }
}
BENCHMARK(changedRectsOfAPulsingColour)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The level editor's grid pulsing in the window's own pixels at scale 4 (1280 x 960): its
// lines' rectangles as the window finds them each pass, drawn through the row stretch.
void pulsingGridIntoTheWindow(benchmark::State& state) {
    std::vector<uint32_t> frame(kit::LayerSize, 0x404040);
    std::vector<uint8_t> indices(kit::LayerSize, 1);
    for (int y = 16; y < 176; ++y)
        for (int x = 16; x < 304; ++x)
            if (x % 16 < 2 || y % 16 < 2) indices[y * kit::ScreenWidth + x] = 224;
    std::vector<uint8_t> palette(768, 20);
    kit::sdl::ShownPicture shown;
    kit::sdl::takeChangedRects(indices.data(), palette.data(), kit::ScreenWidth, kit::ScreenHeight,
                               shown);
    palette[3 * 224] = 30;
    const std::vector<kit::sdl::Rect> rects = kit::sdl::takeChangedRects(
        indices.data(), palette.data(), kit::ScreenWidth, kit::ScreenHeight, shown);
    const int scale = static_cast<int>(state.range(0));
    std::vector<uint32_t> window(static_cast<size_t>(320 * scale) * 240 * scale);
    const kit::sdl::FrameTarget target{reinterpret_cast<uint8_t*>(window.data()), 320 * scale * 4,
                                       0, 0, scale};
    for (auto _ : state) {
        for (const kit::sdl::Rect& r : rects)
            benchmark::DoNotOptimize(kit::sdl::drawFrameRect({frame.data(), {320, 200}, 240}, r,
                                                             target, kit::sdl::PixelLayout{}));
    }
    state.counters["rects"] = static_cast<double>(rects.size());
}
BENCHMARK(pulsingGridIntoTheWindow)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The music editor playing: a band of 10 text rows (720 x 160 pixels) drawn into its window
// at scale 1 every pass.
void textBandIntoTheWindow(benchmark::State& state) {
    std::vector<uint32_t> frame(720 * 400, 0xAAAAAA);
    std::vector<uint32_t> window(720 * 540);
    const kit::sdl::FrameTarget target{reinterpret_cast<uint8_t*>(window.data()), 720 * 4, 0, 0, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(kit::sdl::drawFrameRect(
            {frame.data(), {720, 400}, 540}, {0, 176, 720, 160}, target, kit::sdl::PixelLayout{}));
    }
}
BENCHMARK(textBandIntoTheWindow)->Unit(benchmark::kMicrosecond);

} // namespace
