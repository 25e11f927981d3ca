// Test support: the level editor started up, as zoneedit starts, on a fresh copy of the
// starter data in a scratch folder (the current directory while the test runs), with the
// recording fatal handler installed. The starter data comes from velora-mkdata run as a
// program (VELORA_MKDATA, set by the build), as the scenario tests have it: the generator sits
// above the editor.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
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

namespace level::test {

class StarterEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() /
                 ("starter_editor_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ASSERT_FALSE(starterData().empty()) << "velora-mkdata failed";
        std::filesystem::copy(starterData(), folder, std::filesystem::copy_options::recursive);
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

    // Written once for the whole test program; empty when the generator failed. Removed when
    // the program ends (not by a child a death test forked).
    static const std::filesystem::path& starterData() {
        struct Written {
            std::filesystem::path folder;
            pid_t owner = ::getpid();
            ~Written() {
                if (!folder.empty() && ::getpid() == owner) std::filesystem::remove_all(folder);
            }
        };
        static const Written written = [] {
            Written data;
            const std::filesystem::path folder =
                std::filesystem::temp_directory_path() /
                ("starter_editor_data_" + std::to_string(data.owner));
            std::filesystem::remove_all(folder);
            const std::string command =
                std::string("'") + VELORA_MKDATA + "' '" + folder.string() + "' >/dev/null";
            if (std::system(command.c_str()) == 0) data.folder = folder;
            return data;
        }();
        return written.folder;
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
