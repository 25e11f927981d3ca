// The level editor opened headless on a fresh copy of the starter data in a scratch folder,
// as far as its pass loop: for benchmarks and fuzz targets of whole passes. Closed and removed
// again at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "kit/kit.h"
#include "kit/port/port.h"
#include "level/controls/editor.h"
#include "level/data/level_loading.h"
#include "level/palette/blend_table.h"
#include "level/shell/startup.h"
#include "level/shell/tile_set_render.h"
#include "tools/mkdata/starter_data.h"

namespace mkdata {

struct StarterLevelEditor {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder;
    std::unique_ptr<level::Editor> editor = std::make_unique<level::Editor>();
    std::string error;

    explicit StarterLevelEditor(const std::string& name)
        : folder(std::filesystem::temp_directory_path() /
                 (name + "_" + std::to_string(::getpid()))) {}

    // False with `error` set when the editor could not start.
    bool open() {
        error = writeStarterData(folder.string());
        kit::port::Options options;
        options.headless = true;
        if (!error.empty() || !kit::port::apply(options, error)) return false;
        std::filesystem::current_path(folder);
        if (!level::openKit() || !level::loadStartupData(editor->data)) {
            error = "the level editor did not start";
            return false;
        }
        level::fillTables(*editor);
        level::enterGraphics(*editor);
        return true;
    }
    // As open, then the last steps of start-up: the tile set rendered and the translucency
    // table computed, so that the map modes draw what they draw after start-up.
    bool openRendered() {
        if (!open()) return false;
        level::renderTileSet(editor->data);
        level::computeBlendTable(editor->data);
        return true;
    }
    ~StarterLevelEditor() {
        kit::close();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
};

} // namespace mkdata
