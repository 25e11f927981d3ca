// Benchmarks of whole passes of the level editor on the starter data.
#pragma once

#include <benchmark/benchmark.h>

#include "kit/kit.h"
#include "level/shell/pass.h"
#include "tools/mkdata/starter_level_editor.h"

namespace bench {

using StarterLevelEditor = mkdata::StarterLevelEditor;

// One whole pass of the level editor per iteration of the benchmark.
inline void runPasses(benchmark::State& state, level::Editor& editor) {
    level::Shell shell;
    for (auto _ : state) {
        level::runPass(editor, shell);
        benchmark::DoNotOptimize(kit::mapLayer(kit::Screen));
    }
}

} // namespace bench
