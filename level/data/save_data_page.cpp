/*
 * Moves demo variables and overview pictures between plain arrays and the pixels of the save-data
 * layer. It works on the layer's bytes in memory; loading and saving the page is left to the
 * caller.
 */
#include "level/data/save_data_page.h"

#include "kit/kit.h"
#include "level/data/level_files.h"

namespace level {

namespace {

// Row demo, column 302 + value: demo 2, value 5 is byte 2 * 320 + 307 = 947.
int demoOffset(int demo, int value) {
    return demo * kit::ScreenWidth + 302 + value;
}

} // namespace

void readDemoVariables(DemoVariables& demos) {
    const uint8_t* page = layerBytes(SaveDataLayer);
    for (int d = 0; d < Demos; ++d) {
        for (int v = 0; v < DemoValues; ++v) demos[d][v] = page[demoOffset(d, v)];
    }
}

void writeDemoVariables(const DemoVariables& demos) {
    uint8_t* page = layerBytes(SaveDataLayer);
    for (int d = 0; d < Demos; ++d) {
        for (int v = 0; v < DemoValues; ++v) {
            // Only the low byte is kept, so -1 reads back as 255.
            page[demoOffset(d, v)] = static_cast<uint8_t>(demos[d][v] & 0xFF);
        }
    }
}

void readWorldOverviews(std::array<WorldOverview, OverviewWorlds>& overviews) {
    const uint8_t* page = layerBytes(SaveDataLayer);
    for (int w = 0; w < OverviewWorlds; ++w) {
        for (int y = 0; y < OverviewSide; ++y) {
            for (int x = 0; x < OverviewSide; ++x) {
                const uint8_t image = page[(102 + y) * kit::ScreenWidth + 20 * w + 2 + x];
                overviews[w][y][x] = image < SmallIconCount ? image : 0;
            }
        }
    }
}

} // namespace level
