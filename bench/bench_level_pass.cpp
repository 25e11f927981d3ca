// One headless pass of the level editor on the starter data, in mode 3 (tile placement):
// the frame cleared, input, global keys, the mode's steps, toolbar, pointer, notice and the
// frame shown. It must stay far under a frame (1/70 s = 14.3 ms).
#include <benchmark/benchmark.h>

#include "bench/starter_level_editor.h"

namespace {

void BM_LevelEditorPassMode3(benchmark::State& state) {
    bench::StarterLevelEditor starter("bench_level_pass");
    if (!starter.open()) {
        state.SkipWithError(starter.error.c_str());
        return;
    }
    starter.editor->data.editorState.mode = level::EditorMode::Tiles;
    bench::runPasses(state, *starter.editor);
}
BENCHMARK(BM_LevelEditorPassMode3)->Unit(benchmark::kMicrosecond);

} // namespace
