// The level editor's settings reader (ZONEEDIT.INI) on arbitrary bytes: it must accept only
// 128-byte files with in-range index words, and what it accepts must write back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "level/data/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    level::EditorState state{};
    state[level::EditorStateWords - 1] = 77;
    if (!level::decodeEditorSettings(data, size, state)) {
        // A rejected file leaves the state alone.
        if (state[level::EditorStateWords - 1] != 77 || state[level::CurrentWorld] != 0) {
            __builtin_trap();
        }
        return 0;
    }
    if (size != static_cast<size_t>(level::SettingsFileBytes)) __builtin_trap();
    const auto bytes = level::encodeEditorSettings(state);
    if (std::memcmp(bytes.data(), data, size) != 0) __builtin_trap();
    if (state[level::EditorStateWords - 1] != 77) __builtin_trap();
    return 0;
}
