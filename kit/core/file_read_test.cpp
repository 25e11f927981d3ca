/*
 * Checks the two whole-file readers against real files in a temporary folder: how the limit cuts a
 * read, that a large file arrives unchanged, and which paths are refused. Several output vectors
 * start with a stray 42, so the result also shows that old contents are dropped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "kit/core/test_support.h"
#include "kit/kit.h"

namespace kit {
namespace {

using Bytes = std::vector<uint8_t>;

class FileReadTest : public testing::InTempFolder {};

TEST_F(FileReadTest, ReadsUpToOneByteMoreThanTheLimit) {
    const Bytes ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    write("song.cas", ten);
    struct Case {
        size_t limit;
        size_t expected;
    };
    // One byte past the limit tells a caller that the file is too long: limit 3 gives 4 of the ten
    // bytes, limit 9 all ten. SIZE_MAX must not wrap to 0 when one is added.
    for (const Case c :
         {Case{100, 10}, Case{10, 10}, Case{9, 10}, Case{3, 4}, Case{0, 1}, Case{SIZE_MAX, 10}}) {
        Bytes bytes = {42};
        ASSERT_EQ(readFile("SONG.CAS", c.limit, bytes), 0) << c.limit; // any case finds it
        EXPECT_EQ(bytes, Bytes(ten.begin(), ten.begin() + std::ptrdiff_t(c.expected))) << c.limit;
    }
    Bytes bytes = {42};
    write("empty", Bytes{});
    EXPECT_EQ(readFile("EMPTY", 10, bytes), 0);
    EXPECT_TRUE(bytes.empty());
}

TEST_F(FileReadTest, AFileLargerThanAnyChunkArrivesWhole) {
    Bytes big(300000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7);
    write("big.bin", big);
    Bytes bytes;
    ASSERT_EQ(readHostFile("big.bin", big.size(), bytes), 0);
    EXPECT_TRUE(bytes == big);
    ASSERT_EQ(readHostFile("big.bin", 200000, bytes), 0);
    EXPECT_EQ(bytes.size(), 200001u);
}

TEST_F(FileReadTest, OnlyRegularFilesAreRead) {
    std::filesystem::create_directory("MUSIC");
    write("a.wav", Bytes{1, 2});
    // A missing name, a folder, an empty name and another drive all give the same status.
    for (const char* name : {"MISSING.WAV", "MUSIC", "", "D:A.WAV"}) {
        Bytes bytes = {42};
        EXPECT_EQ(readFile(name, 100, bytes), int(Status::UnableToOpenFile)) << name;
        EXPECT_TRUE(bytes.empty()) << name;
        EXPECT_EQ(lastStatus(), Status::UnableToOpenFile) << name;
    }
    // Neither waits for a writer nor reads without end.
    ASSERT_EQ(::mkfifo("pipe.wav", 0600), 0);
    // fstat shows a FIFO and a character device, so both are refused before the first read.
    for (const std::string path : {"pipe.wav", "/dev/zero"}) {
        Bytes bytes = {42};
        EXPECT_EQ(readHostFile(path, 100, bytes), int(Status::UnableToOpenFile)) << path;
        EXPECT_TRUE(bytes.empty()) << path;
    }
    Bytes bytes;
    EXPECT_EQ(readHostFile("a.wav", 100, bytes), 0);
    EXPECT_EQ(lastStatus(), Status::Ok);
    // The host path is taken as it is, without the DOS name lookup.
    EXPECT_EQ(readHostFile("A.WAV", 100, bytes), int(Status::UnableToOpenFile));
}

} // namespace
} // namespace kit
