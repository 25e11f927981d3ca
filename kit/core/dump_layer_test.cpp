/*
 * Checks that layers are dumped in the expected form, can be loaded again, and replace old files
 * only when writing succeeds. A known pattern is put into a layer, dumped, and compared with the
 * bytes read back from the temporary folder. Counting the folder's entries afterwards reveals
 * leftover temporaries and files created under a second spelling.
 */
#include "kit/core/test_support.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

namespace {

using kit::Status;
using DumpLayer = kit::testing::InTempFolder;

void fillPattern(int layer) {
    uint8_t* memory = kit::mapLayer(layer);
    // The cast keeps the low byte. Without the row term, rows four apart would be equal, since 13
    // * 1280 is a multiple of 256; with it, pixel 320 holds 4161, stored as 65.
    for (int i = 0; i < kit::LayerSize; ++i) memory[i] = static_cast<uint8_t>(i * 13 + i / 320);
}

size_t filesIn(const std::filesystem::path& path) {
    // The empty braces make a default directory iterator, which marks the end, so the distance is
    // the number of entries.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(path), {}));
}

TEST_F(DumpLayer, WritesTheScreenDumpAndReadsBack) {
    fillPattern(2);
    std::filesystem::create_directory("maps");
    ASSERT_EQ(kit::dumpLayer(2, "MAPS\\A0.MAP"), 0);
    EXPECT_EQ(kit::lastStatus(), Status::Ok);
    const std::vector<uint8_t> file = read("maps/A0.MAP"); // a new file gets the name as written
    // 7 header bytes and 64000 pixels.
    ASSERT_EQ(file.size(), 64007u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 7),
              (std::vector<uint8_t>{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA}));
    EXPECT_TRUE(std::equal(kit::mapLayer(2), kit::mapLayer(2) + kit::LayerSize,
                           kit::mapLayer(kit::Screen)));
    int width = 0, height = 0;
    // Loading into layer 3, which the dump did not touch, makes the comparison prove that the
    // pixels came from the file.
    ASSERT_EQ(kit::loadImage(3, 0, 0, "maps\\a0.map", nullptr, &width, &height), 0);
    EXPECT_TRUE(std::equal(kit::mapLayer(2), kit::mapLayer(2) + kit::LayerSize, kit::mapLayer(3)));
    EXPECT_EQ(filesIn("maps"), 1u);
}

TEST_F(DumpLayer, ReplacesAnOldFileOfAnyCase) {
    write("savedata.sav", std::vector<uint8_t>(10, 1));
    fillPattern(1);
    ASSERT_EQ(kit::dumpLayer(1, "SAVEDATA.SAV"), 0);
    EXPECT_EQ(read("savedata.sav").size(), 64007u);
    // A single entry shows that the upper-case name was matched to the existing file and made no
    // second one.
    EXPECT_EQ(filesIn("."), 1u);
}

TEST_F(DumpLayer, MissingFolderIsAWriteError) {
    EXPECT_EQ(kit::dumpLayer(1, "NOFOLDER\\A0.MAP"), static_cast<int>(Status::FileWriteError));
    EXPECT_STREQ(kit::errorText(), "General file writing error");
    EXPECT_EQ(filesIn("."), 0u);
}

TEST_F(DumpLayer, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const std::vector<uint8_t> old(100, 7);
    write("A0.MAP", old);
    fillPattern(1);
    // A file size limit makes the write fail part way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    // 1000 bytes is well short of the 64007 needed. With the signal ignored, writing past the
    // limit returns an error instead of ending the process. Only the soft limit is lowered, since
    // an ordinary process could not raise the hard one again.
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = kit::dumpLayer(1, "A0.MAP");
    // The limit applies to the whole process, so it is restored before any check can write output.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result, static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(read("A0.MAP"), old);
    EXPECT_EQ(filesIn("."), 1u);
}

TEST_F(DumpLayer, SeveralDumpsAreWrittenTogether) {
    fillPattern(1);
    fillPattern(2);
    // Both layers got the same pattern, so one byte is changed; otherwise swapped files would pass
    // unnoticed.
    kit::mapLayer(2)[5] = 99;
    write("A.MAP", std::vector<uint8_t>(10, 1));
    const kit::LayerDump dumps[] = {{1, "A.MAP"}, {2, "B.MAP"}};
    // An arbitrary marker, to show that success leaves the index alone.
    size_t failed = 7;
    ASSERT_EQ(kit::dumpLayers(dumps, &failed), 0);
    EXPECT_EQ(failed, 7u);
    const std::vector<uint8_t> a = read("A.MAP"), b = read("B.MAP");
    ASSERT_EQ(a.size(), 64007u);
    ASSERT_EQ(b.size(), 64007u);
    EXPECT_TRUE(std::equal(kit::mapLayer(1), kit::mapLayer(1) + kit::LayerSize, a.begin() + 7));
    EXPECT_TRUE(std::equal(kit::mapLayer(2), kit::mapLayer(2) + kit::LayerSize, b.begin() + 7));
    EXPECT_EQ(filesIn("."), 2u);
}

TEST_F(DumpLayer, OneDumpThatCannotBeWrittenLeavesEveryOldFile) {
    const std::vector<uint8_t> oldA(10, 1), oldC(20, 3);
    write("A.MAP", oldA);
    write("C.MAP", oldC);
    std::filesystem::permissions("C.MAP", std::filesystem::perms::owner_read);
    fillPattern(1);
    // The read-only C.MAP is the one that fails. Before it come an old file and a new one, after
    // it one whose turn never comes. A.MAP keeping its old bytes shows that the failure is found
    // before the first commit.
    const kit::LayerDump dumps[] = {{1, "A.MAP"}, {1, "B.MAP"}, {1, "C.MAP"}, {1, "D.MAP"}};
    size_t failed = 0;
    EXPECT_EQ(kit::dumpLayers(dumps, &failed), static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(failed, 2u);
    EXPECT_EQ(read("A.MAP"), oldA);
    EXPECT_EQ(read("C.MAP"), oldC);
    EXPECT_FALSE(std::filesystem::exists("B.MAP"));
    EXPECT_EQ(filesIn("."), 2u); // no temporary left behind
}

TEST_F(DumpLayer, InvalidLayerWritesNothing) {
    EXPECT_EQ(kit::dumpLayer(42, "X.MAP"), static_cast<int>(Status::BadLayer));
    EXPECT_EQ(filesIn("."), 0u);
}

} // namespace
