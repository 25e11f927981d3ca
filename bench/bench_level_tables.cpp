// The level editor's long start-up computations: the translucency table over the widest
// search ranges, and the normalise pass of the tile-set render over both full map planes.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "level/data/level_data.h"
#include "level/map/normalise.h"
#include "level/palette/blend_table.h"

namespace {

using level::LevelData;

void noPause(LevelData&) {}

void BM_BlendTableWidestRanges(benchmark::State& state) {
    auto data = std::make_unique<LevelData>();
    std::mt19937 random(7);
    for (uint8_t& component : data->basePalette) component = uint8_t(random() % 64);
    for (int k = 0; k < level::TranslucentColours; ++k) {
        level::translucentColour(data->settings, k).opacity = int16_t(10 + 11 * k);
        level::translucentColour(data->settings, k).first = 48;
        level::translucentColour(data->settings, k).last = 223;
    }
    for (auto _ : state) {
        level::fillBlendTable(*data, noPause);
        benchmark::DoNotOptimize(data->blendTable.data());
    }
}
BENCHMARK(BM_BlendTableWidestRanges)->Unit(benchmark::kMillisecond);

// Images of every kind (empty, opaque, partly transparent) and a map of plain codes, so every
// cell inspects its image. The codes come back each round, as a fresh tile set would find them.
void BM_NormalisePass(benchmark::State& state) {
    auto images = std::make_unique<level::TileImages>();
    for (size_t n = 0; n < images->size(); ++n) {
        auto& image = (*images)[n];
        image.fill(0);
        for (size_t p = 4; p < image.size(); ++p) image[p] = uint8_t(n % 3 == 0 ? 0 : 5);
        if (n % 3 == 2) image[image.size() - 1] = 0;
    }
    auto plain = std::make_unique<level::TileMap>();
    std::mt19937 random(3);
    for (int16_t& cell : plain->cells) cell = int16_t(1 + random() % 216);
    auto map = std::make_unique<level::TileMap>();
    for (auto _ : state) {
        *map = *plain;
        for (int column = 0; column < level::NormaliseColumns; ++column)
            level::normaliseColumn(*map, *images, column);
        benchmark::DoNotOptimize(map->cells.data());
    }
}
BENCHMARK(BM_NormalisePass)->Unit(benchmark::kMicrosecond);

} // namespace
