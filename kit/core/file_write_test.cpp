#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "kit/core/full_disk_test_support.h"
#include "kit/core/test_support.h"
#include "kit/kit.h"

#include <sys/wait.h>
#include <unistd.h>

namespace kit {
namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int writeText(const std::string& dosPath, const std::string& text, bool keepTail = false) {
    return writeFile(dosPath, reinterpret_cast<const uint8_t*>(text.data()), text.size(), keepTail);
}

std::vector<std::string> folderNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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

// The tail is read through the kit's reader: an old file too large to keep is not read
// whole (a sparse 3 GB file would take 3 GB); the write is refused and the file stays.
TEST_F(FileWriteTest, AnOldFileTooLargeToKeepItsTailRefusesTheWrite) {
    std::ofstream("huge.cas") << "0123456789";
    std::filesystem::resize_file("huge.cas", 3ull << 30); // sparse: takes no disk
    EXPECT_EQ(writeText("HUGE.CAS", "abc", true), static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(std::filesystem::file_size("huge.cas"), 3ull << 30);
    std::ifstream in("huge.cas", std::ios::binary);
    std::string head(10, ' ');
    in.read(head.data(), 10);
    EXPECT_EQ(head, "0123456789");
    EXPECT_EQ(folderNames(), std::vector<std::string>{"huge.cas"}) << "no temporary left";
    EXPECT_EQ(writeText("HUGE.CAS", "abc"), 0) << "without the tail the file is replaced";
    EXPECT_EQ(readText("huge.cas"), "abc");
}

// A host path names exactly its file: a name that differs only in case is another file.
TEST_F(FileWriteTest, HostPathsAreTakenAsTheyAre) {
    std::ofstream("OUT.PNG") << "old";
    const std::string text = "new";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    ASSERT_EQ(writeHostFile("out.png", bytes, text.size()), 0);
    EXPECT_EQ(readText("OUT.PNG"), "old");
    EXPECT_EQ(readText("out.png"), "new");
    EXPECT_EQ(writeHostFile("none/out.png", bytes, text.size()),
              static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"OUT.PNG", "out.png"}));
}

TEST_F(FileWriteTest, FailedWritesLeaveTheOldFileAndNoTemporary) {
    std::ofstream("locked.map") << "old";
    ::chmod("locked.map", 0444);
    EXPECT_EQ(writeText("LOCKED.MAP", "new"), static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(readText("locked.map"), "old");
    EXPECT_EQ(writeText("NOFOLDER\\X.MAP", "new"), static_cast<int>(Status::FileWriteError));
    std::filesystem::create_directory("folder.cxe");
    EXPECT_EQ(writeText("FOLDER.CXE", "new"), static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"folder.cxe", "locked.map"}));
}

TEST_F(FileWriteTest, KeepsThePermissionsOfTheOldFile) {
    std::ofstream("shared.til") << "old";
    ::chmod("shared.til", 0640);
    ASSERT_EQ(writeText("SHARED.TIL", "new"), 0);
    struct stat info {};
    ASSERT_EQ(::stat("shared.til", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(FileWriteTest, AFullDiskLeavesTheOldFileAndNoTemporary) {
    std::ofstream("song.cas") << "old";
    {
        testing::FullDisk disk(1000);
        EXPECT_EQ(writeText("SONG.CAS", std::string(5000, 'x')),
                  static_cast<int>(Status::FileWriteError));
    }
    EXPECT_EQ(readText("song.cas"), "old");
    EXPECT_EQ(folderNames(), std::vector<std::string>{"song.cas"});
}

// A write killed midway leaves its temporary; the next write of that file removes it, but not
// the temporary of a writer still running nor those of other files.
TEST_F(FileWriteTest, TemporariesOfWritersThatEndedAreRemovedAtTheNextWrite) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0); // a process id no writer has any more
    const std::string ended = std::to_string(child);
    const std::vector<std::string> kept = {".other.cas." + ended + ".0.velora-tmp",
                                           ".song.cas.1.0.velora-tmp", ".song.cas.notes",
                                           "song.cas"};
    for (const std::string& name : kept) std::ofstream(name) << "x";
    std::ofstream(".song.cas." + ended + ".3.velora-tmp") << "half a song";
    std::ofstream(".song.cas." + ended + ".12.velora-tmp") << "half a song";
    ASSERT_EQ(writeText("SONG.CAS", "new"), 0);
    EXPECT_EQ(readText("song.cas"), "new");
    EXPECT_EQ(folderNames(), kept);
}

// Saving a file that belongs to someone else (as root) gives it back to its owner, with its
// mode, set-group-id bit included.
TEST_F(FileWriteTest, KeepsTheOwnerOfTheOldFileWhereThatIsAllowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    std::ofstream("shared.map") << "old";
    ASSERT_EQ(::chown("shared.map", 4321, 4322), 0);
    ASSERT_EQ(::chmod("shared.map", 02664), 0);
    ASSERT_EQ(writeText("SHARED.MAP", "new"), 0);
    struct stat info {};
    ASSERT_EQ(::stat("shared.map", &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 02664u);
    EXPECT_EQ(readText("shared.map"), "new");
}

} // namespace
} // namespace kit
