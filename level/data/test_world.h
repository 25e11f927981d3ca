// Test support: a scratch game folder with the kit open, a recording fatal handler, and
// writers of the level editor's files in their on-disk forms.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "kit/kit.h"
#include "level/data/editor_state.h"
#include "level/data/fatal_error.h"
#include "level/data/level_data.h"
#include "level/data/settings_file.h"

namespace level::test {

using Pixels = std::vector<uint8_t>; // 64000 bytes, pixel (x, y) at 320 y + x

inline std::vector<std::string>& fatalMessages() {
    static std::vector<std::string> messages;
    return messages;
}
inline void recordFatal(std::string_view message) {
    fatalMessages().emplace_back(message);
}

inline std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The editor's dump form: 0xFD, segment 0xA000, offset 0, length 64000, then the pixels.
inline std::vector<uint8_t> screenDump(const Pixels& pixels) {
    std::vector<uint8_t> bytes = {0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA};
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

// Deterministic busy content, different for every seed.
inline Pixels noise(uint32_t seed) {
    Pixels pixels(kit::LayerSize);
    uint32_t state = seed * 2654435761u + 1;
    for (uint8_t& pixel : pixels) {
        state = state * 1664525u + 1013904223u;
        pixel = static_cast<uint8_t>(state >> 24);
    }
    return pixels;
}

inline void setPixel(Pixels& pixels, int x, int y, int value) {
    pixels[static_cast<size_t>(y) * kit::ScreenWidth + x] = static_cast<uint8_t>(value);
}
inline int pixel(const Pixels& pixels, int x, int y) {
    return pixels[static_cast<size_t>(y) * kit::ScreenWidth + x];
}

// Palette rows hold components 0..63.
inline void tamePaletteRows(Pixels& pixels, int count) {
    for (int row = 197; row <= 199; ++row) {
        for (int c = 0; c < count; ++c) setPixel(pixels, c, row, pixel(pixels, c, row) & 63);
    }
}

inline std::vector<uint8_t> settingsBytes(const EditorState& state) {
    const auto bytes = encodeEditorSettings(state);
    return {bytes.begin(), bytes.end()};
}

inline std::vector<uint8_t> fontBytes() {
    std::vector<uint8_t> bytes(2305, 0);
    for (int i = 0; i < 256; ++i) bytes[2048 + i] = 6;
    bytes[2304] = 8;
    return bytes;
}

// A scratch folder as the current directory, the kit open with the editor's 18 layers and
// the recording fatal handler installed.
class GameFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() /
                 ("level_data_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        fatalMessages().clear();
        setFatalHandler(recordFatal);
    }
    void TearDown() override {
        setFatalHandler(nullptr);
        kit::close();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path previous;
    std::filesystem::path folder;
};

} // namespace level::test
