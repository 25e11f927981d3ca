// Fixtures shared by the kit core tests.
#pragma once

#include "kit/kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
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
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        home = std::filesystem::current_path();
        folder =
            home / "core_test_files" / (std::string(test->test_suite_name()) + "." + test->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
        std::error_code notEmpty; // other tests' folders may still be there
        std::filesystem::remove(folder.parent_path(), notEmpty);
        OpenKit::TearDown();
    }

    static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<uint8_t> read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path home, folder;
};

} // namespace kit::testing
