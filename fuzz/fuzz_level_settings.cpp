// The level editor's settings reader (ZONEEDIT.INI) on arbitrary bytes: it must accept only
// 128-byte files with in-range index words. What it accepts is held to the ranges: the words it
// holds no range for write back unchanged, and the file it writes reads back as the same state.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "level/data/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    level::EditorState state{};
    state.currentCell = 77;
    if (!level::decodeEditorSettings(data, size, state)) {
        // A rejected file leaves the state alone.
        if (state.currentCell != 77 || state.currentWorld != 0) __builtin_trap();
        return 0;
    }
    if (size != static_cast<size_t>(level::SettingsFileBytes)) __builtin_trap();
    const auto bytes = level::encodeEditorSettings(state);
    // Words 0..13 (mode, world, selected sectors) are checked, never held; so are the scroll
    // words 17 and 18.
    if (std::memcmp(bytes.data(), data, 2 * 14) != 0) __builtin_trap();
    if (std::memcmp(bytes.data() + 2 * 17, data + 2 * 17, 4) != 0) __builtin_trap();
    if (state.currentCell < 0 || state.currentCell > 1755) __builtin_trap();
    level::EditorState again{};
    if (!level::decodeEditorSettings(bytes.data(), bytes.size(), again) ||
        level::encodeEditorSettings(again) != bytes)
        __builtin_trap();
    return 0;
}
