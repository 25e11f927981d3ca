// What the save-data page means: the demo variables (value v of demo d at pixel (302 + v, d))
// and the world overviews (pixel (20 w + 2 + x, 102 + y)) come from the input, are read as
// start-up reads them, and the editor works with them for a few passes in mode 0 (which draws
// the overviews) or mode 8 (the demo variables). An overview cell names one of the small icons
// or nothing, and the demo variables write back as they read.
#include <cstddef>
#include <cstdint>

#include "fuzz/level_editor_fuzz.h"
#include "level/data/level_files.h"
#include "level/data/save_data_page.h"
#include "level/data/world.h"

namespace {

constexpr int Passes = 4;
constexpr int DemoMode = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    level::Editor& editor = fuzz::freshEditor();
    level::LevelData& level = editor.data;
    fuzz::InputBytes input{data, size};
    const int mode = (input.byte() & 1) != 0 ? DemoMode : 0;
    level.editorState.currentDemo = static_cast<int16_t>(input.byte() % level::Demos);
    level.editorState.highlightedWorld = static_cast<int16_t>(input.byte() % level::WorldCount);

    uint8_t* page = level::layerBytes(level::SaveDataLayer);
    for (int d = 0; d < level::Demos; ++d)
        for (int v = 0; v < level::DemoValues; ++v)
            page[d * kit::ScreenWidth + 302 + v] = input.byte();
    for (int w = 0; w < level::OverviewWorlds; ++w)
        for (int y = 0; y < level::OverviewSide; ++y)
            for (int x = 0; x < level::OverviewSide; ++x)
                page[(102 + y) * kit::ScreenWidth + 20 * w + 2 + x] = input.byte();
    level::readDemoVariables(level.demoVariables);
    level::readWorldOverviews(level.worldOverviews);

    for (const level::WorldOverview& overview : level.worldOverviews)
        for (const auto& row : overview)
            for (uint8_t image : row)
                if (image >= level::SmallIconCount) __builtin_trap();
    const level::DemoVariables demos = level.demoVariables;
    level::writeDemoVariables(level.demoVariables);
    level::readDemoVariables(level.demoVariables);
    if (level.demoVariables != demos) __builtin_trap();

    fuzz::runPasses(editor, mode, input, Passes);
    return 0;
}
