// Mode 0's Load Room DATA of the largest starter level ("Old town maze", 4 x 4 sectors of
// world A): the demo records, the level from the map planes, its background and tile set
// from disk, the render of the tile set with the normalise pass over both planes, and the
// translucency table. The headless kit does not wait at a retrace, so this is the work alone;
// in the editor the render and the table also take 73 + 32 display frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "kit/kit.h"
#include "kit/port/port.h"
#include "level/data/level_loading.h"
#include "level/shell/master_load.h"
#include "level/shell/startup.h"
#include "tools/mkdata/starter_data.h"

namespace {

void BM_MasterLoadLargestLevel(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("bench_master_load_" + std::to_string(::getpid()));
    std::string error = mkdata::writeStarterData(folder.string());
    kit::port::Options options;
    options.headless = true;
    if (!error.empty() || !kit::port::apply(options, error)) {
        state.SkipWithError(("no starter data: " + error).c_str());
        return;
    }
    std::filesystem::current_path(folder);
    auto editor = std::make_unique<level::Editor>();
    if (!level::openKit() || !level::loadStartupData(editor->data)) {
        state.SkipWithError("the level editor did not start");
        return;
    }
    level::EditorState& words = editor->data.editorState;
    words[level::selectedSectorX(0)] = 10;
    words[level::selectedSectorY(0)] = 8;
    for (auto _ : state) {
        level::loadRoomData(*editor);
        benchmark::DoNotOptimize(editor->data.blendTable.data());
    }
    if (editor->data.settings[level::SectorsAcross] != 4 || !editor->notice.text.empty())
        state.SkipWithError("the level did not load");
    kit::close();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MasterLoadLargestLevel)->Unit(benchmark::kMillisecond);

} // namespace
