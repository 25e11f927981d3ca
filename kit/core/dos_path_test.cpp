#include "kit/core/sandbox.h"
#include "kit/core/test_support.h"

#include <filesystem>
#include <unistd.h>

namespace {

using kit::Status;
using DosPath = kit::testing::InTempFolder;

// The result takes the spelling found on disk and uses forward slashes. A trailing backslash is
// dropped, so a folder name with or without one gives the same path.
TEST_F(DosPath, ComponentsMatchIgnoringCase) {
    std::filesystem::create_directories("Maps/deep");
    write("Maps/a0.map", {1});
    EXPECT_EQ(kit::hostPath("MAPS\\A0.MAP"), "Maps/a0.map");
    EXPECT_EQ(kit::hostPath("maps/DEEP\\"), "Maps/deep");
    EXPECT_TRUE(kit::fileExists("mAPs\\A0.map"));
    EXPECT_FALSE(kit::fileExists("MAPS\\A1.MAP"));
}

TEST_F(DosPath, MissingLastComponentKeepsTheNameAsWritten) {
    std::filesystem::create_directory("bits");
    // Only the last component may be missing. The folder part is still matched to the existing
    // "bits", so a file created under the returned path lands in the right folder.
    EXPECT_EQ(kit::hostPath("BITS\\NEW.BIT"), "bits/NEW.BIT");
    EXPECT_EQ(kit::hostPath("NEW.CAS"), "NEW.CAS");
}

TEST_F(DosPath, ExactMatchWinsOverOtherCases) {
    // The two names are separate files only where the host file system tells case apart, which
    // this test relies on.
    write("song.cas", {1});
    write("SONG.CAS", {2});
    EXPECT_EQ(kit::hostPath("SONG.CAS"), "SONG.CAS");
    EXPECT_EQ(kit::hostPath("song.cas"), "song.cas");
    // Capitals sort before small letters in ASCII ('S' is 83, 's' is 115), so SONG.CAS comes
    // first.
    EXPECT_EQ(kit::hostPath("Song.Cas"), "SONG.CAS"); // else the first in byte order
}

TEST_F(DosPath, DotsDrivesAndRoots) {
    std::filesystem::create_directory("Sub");
    write("Top.txt", {1});
    // From here the current folder is Sub, which is why the names below need ".." to reach
    // Top.txt.
    ASSERT_EQ(kit::changeDirectory("SUB"), 0);
    EXPECT_TRUE(kit::fileExists("..\\TOP.TXT"));
    EXPECT_EQ(kit::hostPath(".\\..\\top.TXT"), "../Top.txt");
    EXPECT_EQ(kit::hostPath("C:\\"), "/");
    EXPECT_EQ(kit::hostPath("c:\\..\\..\\TMP"), kit::hostPath("\\TMP")); // the root has no parent
    // Without a backslash after the colon the name is relative to the current folder, so this goes
    // up from Sub, whereas "C:\" above starts at the root.
    EXPECT_EQ(kit::hostPath("C:..\\TOP.TXT"), "../Top.txt");
    EXPECT_EQ(kit::hostPath(""), ".");
    EXPECT_EQ(kit::hostPath("D:\\X"), "");
    EXPECT_FALSE(kit::fileExists("D:\\"));
}

// A game kept in a host folder whose name holds a backslash: the path the kit reports for it
// leads back to it, and names below it still resolve as DOS names.
TEST_F(DosPath, HostFoldersWithABackslashInTheirName) {
    std::filesystem::create_directories("back\\slash/w/Music");
    write("back\\slash/w/BLANK", {1});
    write("back\\slash/w/Music/song.cas", {2});
    ASSERT_EQ(kit::changeDirectory("back\\slash\\w"), 0);
    EXPECT_EQ(std::filesystem::current_path(), folder / "back\\slash" / "w");
    const std::string start = kit::currentPath();
    EXPECT_TRUE(kit::fileExists(start + "\\BLANK"));
    EXPECT_TRUE(kit::fileExists("C:" + start + "\\MUSIC\\SONG.CAS"));
    EXPECT_EQ(kit::hostPath(start + "\\MUSIC\\SONG.CAS"),
              (folder / "back\\slash" / "w" / "Music" / "song.cas").string());
    ASSERT_EQ(kit::changeDirectory("MUSIC"), 0);
    ASSERT_EQ(kit::changeDirectory("C:" + start + "\\"), 0);
    EXPECT_EQ(std::filesystem::current_path(), folder / "back\\slash" / "w");
    // A folder named like the part before the backslash changes nothing for the host part of
    // a reported path, nor for the folders above it or the names below it.
    std::filesystem::create_directories(folder / "back" / "slash" / "w" / "Music");
    EXPECT_EQ(kit::hostPath(start), (folder / "back\\slash" / "w").string());
    EXPECT_EQ(kit::hostPath("C:" + start + "\\MUSIC\\SONG.CAS"),
              (folder / "back\\slash" / "w" / "Music" / "song.cas").string());
    EXPECT_TRUE(kit::fileExists(start + "\\BLANK"));
    EXPECT_EQ(kit::hostPath(start + "\\..\\W\\BLANK"),
              (folder / "back\\slash" / "w" / "BLANK").string());
    ASSERT_EQ(kit::changeDirectory("MUSIC"), 0);
    EXPECT_EQ(kit::hostPath(start + "\\BLANK"), (folder / "back\\slash" / "w" / "BLANK").string());
    ASSERT_EQ(kit::changeDirectory(start), 0);
    EXPECT_EQ(std::filesystem::current_path(), folder / "back\\slash" / "w");
    // A name the program gives is a DOS path: where its split reading exists, that wins.
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    EXPECT_EQ(kit::hostPath("BACK\\SLASH\\W"), "back/slash/w");
}

// Inside a sandbox no name leads out of it: not "..", not the root, not a link.
TEST_F(DosPath, ASandboxKeepsEveryNameInside) {
    std::filesystem::create_directories("game/MUSIC");
    write("outside.txt", {1});
    write("game/inside.txt", {2});
    // The link's own name lies inside the sandbox but its target does not, so checking the name
    // alone would let it through.
    std::filesystem::create_symlink(folder / "outside.txt", "game/link.txt");
    ASSERT_TRUE(kit::setSandbox((folder / "game").string()));
    // The sandbox outlives the test body unless it is lifted. A failing ASSERT returns early, so
    // the destructor does it and later tests are not confined.
    struct Lift {
        ~Lift() { kit::setSandbox(""); }
    } lift;
    ASSERT_EQ(kit::changeDirectory("GAME\\MUSIC"), 0); // from outside into it
    EXPECT_TRUE(kit::fileExists("..\\INSIDE.TXT"));
    // The current folder is game/MUSIC, so one step up is still inside, and a file that does not
    // exist yet may be named there. Two steps up, as in the list below, would leave game.
    EXPECT_EQ(kit::hostPath("..\\NEW.CAS"), "../NEW.CAS");
    for (const char* name :
         {"..\\..\\OUTSIDE.TXT", "..\\LINK.TXT", "C:\\", "\\TMP\\X.CAS", "..\\..\\NEW.CAS"})
        EXPECT_EQ(kit::hostPath(name), "") << name;
    EXPECT_EQ(kit::changeDirectory("..\\.."), static_cast<int>(Status::UnableToOpenFile));
    EXPECT_EQ(kit::changeDirectory("C:\\"), static_cast<int>(Status::UnableToOpenFile));
    ASSERT_EQ(kit::changeDirectory(".."), 0);
    EXPECT_EQ(std::filesystem::current_path(), folder / "game");
    EXPECT_FALSE(kit::setSandbox((folder / "none").string()));
    ASSERT_TRUE(kit::setSandbox(""));
    EXPECT_TRUE(kit::fileExists("..\\OUTSIDE.TXT"));
}

TEST_F(DosPath, ChangeDirectoryAndCurrentPath) {
    std::filesystem::create_directories("Music/Old");
    ASSERT_EQ(kit::changeDirectory("music\\old"), 0);
    // The reported path is the full host path with every slash turned into a backslash and no
    // drive letter in front.
    std::string expected = (folder / "Music" / "Old").string();
    std::replace(expected.begin(), expected.end(), '/', '\\');
    EXPECT_EQ(kit::currentPath(), expected);
    ASSERT_EQ(kit::changeDirectory("..\\.."), 0);
    EXPECT_EQ(std::filesystem::current_path(), folder);
    // A refused change must leave the current folder as it was, which is checked after both
    // failing calls.
    EXPECT_EQ(kit::changeDirectory("NOWHERE"), static_cast<int>(Status::UnableToOpenFile));
    EXPECT_EQ(kit::lastStatus(), Status::UnableToOpenFile);
    EXPECT_EQ(kit::changeDirectory(""), static_cast<int>(Status::UnableToOpenFile));
    EXPECT_EQ(std::filesystem::current_path(), folder);
    ASSERT_EQ(kit::changeDirectory("C:\\"), 0);
    EXPECT_EQ(kit::currentPath(), "\\");
}

TEST_F(DosPath, OnlyDriveCCanBeSelected) {
    EXPECT_EQ(kit::currentDrive(), 'C');
    EXPECT_EQ(kit::driveCount(), 3);
    // Drives are counted from A as 1, so 3 is C, and a result of 0 means success.
    EXPECT_EQ(kit::selectDrive(3), 0);
    EXPECT_NE(kit::selectDrive(1), 0);
    EXPECT_NE(kit::selectDrive(4), 0);
}

} // namespace
