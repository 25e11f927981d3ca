// Mode 0's Load Room DATA of the largest starter level ("Old town maze", 4 x 4 sectors of
// world A): the demo records, the level from the map planes, its background and tile set
// from disk, the render of the tile set with the normalise pass over both planes, and the
// translucency table. The headless kit does not wait at a retrace, so this is the work alone;
// in the editor the render and the table also take 73 + 32 display frames. No sound: the
// music's samples are not loaded.
#include <benchmark/benchmark.h>

#include "bench/starter_level_editor.h"
#include "level/shell/master_load.h"

namespace {

void BM_MasterLoadLargestLevel(benchmark::State& state) {
    bench::StarterLevelEditor starter("bench_master_load");
    if (!starter.open()) {
        state.SkipWithError(starter.error.c_str());
        return;
    }
    level::Editor& editor = *starter.editor;
    level::EditorState& words = editor.data.editorState;
    level::selectedSector(words, 0).x = 10;
    level::selectedSector(words, 0).y = 8;
    for (auto _ : state) {
        level::loadRoomData(editor);
        benchmark::DoNotOptimize(editor.data.blendTable.data());
    }
    if (editor.data.settings.sectorsAcross != 4 || !editor.notice.text.empty())
        state.SkipWithError("the level did not load");
}
BENCHMARK(BM_MasterLoadLargestLevel)->Unit(benchmark::kMillisecond);

} // namespace
