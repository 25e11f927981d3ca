// One headless pass of the level editor on the starter data, in mode 3 (tile placement):
// the frame cleared, input, global keys, the mode's steps, toolbar, pointer, notice and the
// frame shown. It must stay far under a frame (1/70 s = 14.3 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "kit/kit.h"
#include "kit/port/port.h"
#include "level/data/level_loading.h"
#include "level/shell/pass.h"
#include "level/shell/startup.h"
#include "tools/mkdata/starter_data.h"

namespace {

void BM_LevelEditorPassMode3(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_level_pass_" + std::to_string(::getpid()));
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
    level::fillTables(*editor);
    level::enterGraphics(*editor);
    editor->data.editorState[level::CurrentMode] = 3;
    level::Shell shell;
    for (auto _ : state) {
        level::runPass(*editor, shell);
        benchmark::DoNotOptimize(kit::mapLayer(kit::Screen));
    }
    kit::close();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelEditorPassMode3)->Unit(benchmark::kMicrosecond);

} // namespace
