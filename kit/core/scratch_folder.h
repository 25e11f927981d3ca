// Test support for every folder's tests: a fresh folder as the current directory while one
// test runs, and whole files as bytes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kit::testing {

// Made under the test's working directory and named for the running test, so that tests run
// in parallel never share a folder; removed again, with its parent once that is empty.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& group) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            test ? std::string(test->test_suite_name()) + "." + test->name() : "outside_a_test";
        std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests have slashes
        path = home / group / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::filesystem::current_path(path);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(home);
        std::error_code ignored; // another test's folder may still be beside it
        std::filesystem::remove_all(path, ignored);
        std::filesystem::remove(path.parent_path(), ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::path path;
};

inline void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace kit::testing
