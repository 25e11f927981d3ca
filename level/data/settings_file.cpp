#include "level/data/settings_file.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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

bool writeReplacing(const std::string& path, const uint8_t* bytes, size_t size) {
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    bool written = true;
    for (size_t done = 0; written && done < size;) {
        const ssize_t n = ::write(descriptor, bytes + done, size - done);
        if (n <= 0) {
            written = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (written) written = ::fsync(descriptor) == 0;
    written = (::close(descriptor) == 0) && written;
    // mkstemp makes the file private; keep the mode the old file had.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (written) written = ::chmod(temporary.c_str(), mode) == 0;
    if (written) written = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) std::remove(temporary.c_str());
    return written;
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
    if (!writeReplacing(kit::hostPath(SettingsFile), bytes.data(), bytes.size())) {
        return fatalError("Unable to write file: " + std::string(SettingsFile));
    }
    return true;
}

} // namespace level
