// Fixtures shared by the kit core tests.
#pragma once

#include "kit/core/scratch_folder.h"

#include "kit/kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace kit::testing {

// The kit opened with four layers (null backend) for the test's length.
class OpenKit : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(init(4, 0, 0), 0); }
    void TearDown() override { close(); }
};

// A fresh folder under the test's working directory that is the current directory while the
// test runs.
class InTempFolder : public OpenKit {
  protected:
    void SetUp() override {
        OpenKit::SetUp();
        scratch.emplace("core_test_files");
        home = scratch->home;
        folder = scratch->path;
    }
    void TearDown() override {
        scratch.reset();
        OpenKit::TearDown();
    }

    static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        writeBytes(path, bytes);
    }
    static std::vector<uint8_t> read(const std::string& path) { return readBytes(path); }

    std::optional<ScratchFolder> scratch;
    std::filesystem::path home, folder;
};

} // namespace kit::testing
