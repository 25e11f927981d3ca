// The level editor started once on the starter data, for fuzz targets of what its files mean:
// every input starts again from the editor as start-up left it (its memory and every kit
// layer), changes what the input says, and runs passes with the pointer the input moves.
// The game folder is made read-only once started, so no input can change what the next one
// finds on disk: a save fails with its message, as on a full disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "kit/input/mouse.h"
#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/fatal_error.h"
#include "level/shell/pass.h"
#include "tools/mkdata/starter_level_editor.h"

namespace fuzz {

// The input read front to back; past its end every byte reads as 0.
struct InputBytes {
    const uint8_t* data;
    size_t size;
    size_t next = 0;
    uint8_t byte() { return next < size ? data[next++] : 0; }
    int word() { return byte() | byte() << 8; }
    bool empty() const { return next >= size; }
};

// Set by a fatal error: the program would have ended there, so the input's passes stop.
inline bool fatalSeen = false;

inline level::Editor& freshEditor() {
    struct Started {
        mkdata::StarterLevelEditor starter{"fuzz_level_editor"};
        std::unique_ptr<level::Editor> pristine;
        std::vector<std::vector<uint8_t>> layers; // kit layers 0..EditorLayers, then the frame
    };
    static Started* started = [] {
        auto* s = new Started;
        if (!s->starter.openRendered()) __builtin_trap();
        level::setFatalHandler([](std::string_view) { fatalSeen = true; });
        s->pristine = std::make_unique<level::Editor>(*s->starter.editor);
        for (int layer = 0; layer <= level::EditorLayers + 1; ++layer) {
            const uint8_t* bytes =
                kit::mapLayer(layer > level::EditorLayers ? level::FrameLayer : layer);
            s->layers.emplace_back(bytes, bytes + kit::LayerSize);
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(s->starter.folder))
            if (entry.is_directory())
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::remove);
        std::filesystem::permissions(s->starter.folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        // Writable again at the end, so the starter folder can be removed.
        std::atexit([] {
            std::filesystem::permissions(started->starter.folder,
                                         std::filesystem::perms::owner_all);
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(started->starter.folder))
                if (entry.is_directory())
                    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all);
            delete started;
        });
        return s;
    }();
    *started->starter.editor = *started->pristine;
    for (int layer = 0; layer <= level::EditorLayers + 1; ++layer) {
        std::vector<uint8_t>& bytes = started->layers[static_cast<size_t>(layer)];
        std::copy(bytes.begin(), bytes.end(),
                  kit::mapLayer(layer > level::EditorLayers ? level::FrameLayer : layer));
    }
    fatalSeen = false;
    return *started->starter.editor;
}

// Passes of the editor in `mode`, each with the pointer and buttons from three bytes of the
// input (x, y, buttons), until the passes are done, the input ends or the editor would leave.
inline void runPasses(level::Editor& editor, int mode, InputBytes& input, int passes) {
    editor.data.editorState.mode = level::modeAt(mode % level::ModeCount);
    level::Shell shell;
    for (int pass = 0; pass < passes && !fatalSeen && !shell.leaving; ++pass) {
        const int x = input.byte() * (kit::ScreenWidth - 1) / 255;
        const int y = input.byte() * (kit::ScreenHeight - 1) / 255;
        const uint8_t buttons = input.byte();
        kit::input::setMousePosition(x, y);
        kit::input::setMouseButtons((buttons & 1) != 0, (buttons & 2) != 0);
        level::runPass(editor, shell);
    }
}

} // namespace fuzz
