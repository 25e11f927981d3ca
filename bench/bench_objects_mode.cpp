// Mode 2 with a marker in every one of the 20 x 12 cells the object view draws: one headless
// pass of the level editor (the ticks run on, so the motion previews of odd passes count).
// Argument 0 takes every object number in turn; 203 and 166 put the heaviest markers (the
// wide sprite ring, the swinging object) everywhere. The pass must stay under 2 % of a
// frame (1/70 s: 286 us).
#include <benchmark/benchmark.h>

#include "bench/starter_level_editor.h"
#include "kit/kit.h"

namespace {

struct BusyMode2 {
    bench::StarterLevelEditor starter{"bench_objects_mode"};
    level::Editor* editor = starter.editor.get();
    std::string& error = starter.error;

    // `only` > 0 puts that number everywhere; 0 cycles through every number with a marker.
    bool open(int only) {
        if (!starter.openRendered()) return false;
        level::LevelData& data = editor->data;
        data.editorState.mode = level::EditorMode::Objects;
        data.editorState.objectPanelShown = true;
        data.editorState.scrollPadShown = true;
        data.editorState.gridShown = true;
        data.editorState.scrollX = 8; // the view's extra column and row are in use
        data.editorState.scrollY = 8;
        data.editorState.currentObject = 203;
        int next = 1;
        for (int row = -1; row <= 40; ++row) {
            for (int column = -1; column <= 72; ++column) {
                level::objectCell(data.objectMap, column, row) =
                    static_cast<uint8_t>(only > 0 ? only : next);
                next = next % 255 + 1;
            }
        }
        editor->input.pointerX = 150; // over the field: the cursor marker is drawn too
        editor->input.pointerY = 40;
        return true;
    }
};

void BM_Mode2Pass240Markers(benchmark::State& state) {
    BusyMode2 busy;
    if (!busy.open(static_cast<int>(state.range(0)))) {
        state.SkipWithError(("the level editor did not start: " + busy.error).c_str());
        return;
    }
    bench::runPasses(state, *busy.editor);
}
BENCHMARK(BM_Mode2Pass240Markers)->Arg(0)->Arg(203)->Arg(166)->Unit(benchmark::kMicrosecond);

} // namespace
