#include "level/data/settings_file.h"

#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "level/data/fatal_error.h"
#include "level/data/world.h"

namespace level {

namespace {

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Words that later steps use as table indexes; values outside their range mean the file
// was damaged.
bool indexWordsValid(const EditorState& state) {
    if (!inRange(state[CurrentMode], 0, ModeCount - 1)) return false;
    if (!isWorld(state[CurrentWorld])) return false;
    for (int world = 0; world < WorldCount; ++world) {
        if (!isSector(state[selectedSectorX(world)], state[selectedSectorY(world)])) return false;
    }
    return true;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // As the editor always did: a missing settings file is created, empty.
        file = std::fopen(path.c_str(), "wb");
        if (file) std::fclose(file);
        return false;
    }
    uint8_t buffer[4096];
    size_t got = 0;
    // One byte more than a valid file is enough to see that it is too long.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 &&
           bytes.size() <= static_cast<size_t>(SettingsFileBytes)) {
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

} // namespace

bool decodeEditorSettings(const uint8_t* bytes, size_t size, EditorState& state) {
    if (size != static_cast<size_t>(SettingsFileBytes)) return false;
    EditorState decoded = state;
    for (int i = 0; i < PersistentEditorStateWords; ++i) {
        decoded[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    if (!indexWordsValid(decoded)) return false;
    state = decoded;
    return true;
}

std::array<uint8_t, SettingsFileBytes> encodeEditorSettings(const EditorState& state) {
    std::array<uint8_t, SettingsFileBytes> bytes{};
    for (int i = 0; i < PersistentEditorStateWords; ++i) {
        const auto word = static_cast<uint16_t>(state[i]);
        bytes[2 * i] = static_cast<uint8_t>(word & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(word >> 8);
    }
    return bytes;
}

bool readSettingsFile(EditorState& state) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(kit::hostPath(SettingsFile), bytes) ||
        !decodeEditorSettings(bytes.data(), bytes.size(), state)) {
        return fatalError(SettingsFileCorrupt);
    }
    return true;
}

bool writeSettingsFile(const EditorState& state) {
    const auto bytes = encodeEditorSettings(state);
    if (kit::writeFile(SettingsFile, bytes.data(), bytes.size()) != 0) {
        return fatalError("Unable to write file: " + std::string(SettingsFile));
    }
    return true;
}

} // namespace level
