// Fixtures shared by the store's tests: a scratch folder as the current directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "music/store/track_store.h"

namespace music::testing {

// A fresh folder under the test's working directory that is the current directory while the
// test runs.
class InTempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        home = std::filesystem::current_path();
        folder =
            home / "store_test_files" / (std::string(test->test_suite_name()) + "." + test->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
    }

    static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static void write(const std::string& path, const std::string& text) {
        write(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
    static std::vector<uint8_t> read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path home, folder;
};

// The store is over a megabyte: tests keep it on the heap.
inline std::unique_ptr<TrackStore> newStore() {
    return std::make_unique<TrackStore>();
}

} // namespace music::testing
