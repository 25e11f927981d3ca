// Fixtures shared by the store's tests: a scratch folder as the current directory.
#pragma once

#include "kit/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <optional>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kit/sound/wav_file.h"
#include "music/store/track_store.h"

namespace music::testing {

// A fresh folder under the test's working directory that is the current directory while the
// test runs.
class InTempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch.emplace("store_test_files");
        home = scratch->home;
        folder = scratch->path;
    }
    void TearDown() override { scratch.reset(); }

    static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        kit::testing::writeBytes(path, bytes);
    }
    static void write(const std::string& path, const std::string& text) {
        write(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
    static std::vector<uint8_t> read(const std::string& path) {
        return kit::testing::readBytes(path);
    }

    std::optional<kit::testing::ScratchFolder> scratch;
    std::filesystem::path home, folder;
};

// An 8-bit mono PCM WAV at 11025 Hz holding `samples`.
inline std::vector<uint8_t> wavFile(const std::vector<uint8_t>& samples) {
    return kit::sound::playableWavBytes(samples, 11025);
}

// The store is over a megabyte: tests keep it on the heap.
inline std::unique_ptr<TrackStore> newStore() {
    return std::make_unique<TrackStore>();
}

} // namespace music::testing
