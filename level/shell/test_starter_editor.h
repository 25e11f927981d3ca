// Test support: the level editor started up, as zoneedit starts, on a fresh copy of the
// starter data in a scratch folder (the current directory while the test runs), with the
// recording fatal handler installed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/controls/editor.h"
#include "level/data/level_loading.h"
#include "level/data/test_world.h"
#include "level/palette/blend_table.h"
#include "level/shell/tile_set_render.h"
#include "tools/mkdata/starter_data.h"

namespace level::test {

class StarterEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() /
                 ("starter_editor_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ASSERT_EQ(mkdata::writeStarterData(folder.string()), "");
        std::filesystem::current_path(folder);
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        fatalMessages().clear();
        setFatalHandler(recordFatal);
        editor = std::make_unique<Editor>();
        ASSERT_TRUE(loadStartupData(editor->data));
        renderTileSet(editor->data);
        computeBlendTable(editor->data);
    }
    void TearDown() override {
        setFatalHandler(nullptr);
        kit::close();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    // The 64000 bytes of a layer.
    static std::vector<uint8_t> layer(int n) {
        const uint8_t* bytes = kit::mapLayer(n);
        return {bytes, bytes + kit::LayerSize};
    }

    std::filesystem::path previous, folder;
    std::unique_ptr<Editor> editor;
};

} // namespace level::test
