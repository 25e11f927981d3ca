#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "kit/core/test_support.h"
#include "kit/kit.h"

namespace kit {
namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int writeText(const std::string& dosPath, const std::string& text, bool keepTail = false) {
    return writeFile(dosPath, reinterpret_cast<const uint8_t*>(text.data()), text.size(), keepTail);
}

class FileWriteTest : public testing::InTempFolder {};

TEST_F(FileWriteTest, ReplacesTheFileAndCanKeepTheOldTail) {
    std::ofstream("song.cas") << "0123456789";
    ASSERT_EQ(writeText("SONG.CAS", "abc"), 0); // the DOS name finds the file in any case
    EXPECT_EQ(readText("song.cas"), "abc");
    std::ofstream("song.cas") << "0123456789";
    ASSERT_EQ(writeText("SONG.CAS", "abc", true), 0);
    EXPECT_EQ(readText("song.cas"), "abc3456789");
}

TEST_F(FileWriteTest, FailedWritesLeaveTheOldFileAndNoTemporary) {
    std::ofstream("locked.map") << "old";
    ::chmod("locked.map", 0444);
    EXPECT_EQ(writeText("LOCKED.MAP", "new"), static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(readText("locked.map"), "old");
    EXPECT_EQ(writeText("NOFOLDER\\X.MAP", "new"), static_cast<int>(Status::FileWriteError));
    std::filesystem::create_directory("folder.cxe");
    EXPECT_EQ(writeText("FOLDER.CXE", "new"), static_cast<int>(Status::FileWriteError));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2); // locked.map and folder.cxe, nothing left over
}

TEST_F(FileWriteTest, KeepsThePermissionsOfTheOldFile) {
    std::ofstream("shared.til") << "old";
    ::chmod("shared.til", 0640);
    ASSERT_EQ(writeText("SHARED.TIL", "new"), 0);
    struct stat info {};
    ASSERT_EQ(::stat("shared.til", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

} // namespace
} // namespace kit
