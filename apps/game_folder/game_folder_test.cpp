/*
 * Checks the choice, making and entering of a game folder against real files in a scratch folder.
 * The fixture points XDG_DATA_HOME into that scratch folder, so the user's game folder is one the
 * tests can fill or leave missing. Most tests lay out files, ask chooseGameFolder for its path and
 * create flag, and some go on to make and enter the folder. Environment and current directory
 * belong to the whole process, so tests that change them put them back.
 */
#include "apps/game_folder/game_folder.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "kit/core/scratch_folder.h"

namespace fs = std::filesystem;

namespace apps {
namespace {

// Makes the parent folders first, since ofstream creates only the file; the temporary stream
// closes at the end of the statement, so the file is complete for the next look.
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

class GameFolderTest : public ::testing::Test {
  protected:
    // Must stay the first member: members are initialised in order of declaration, and the paths
    // below are built from its path.
    kit::testing::ScratchFolder scratch{"game_folder"};
    fs::path data = scratch.path / "data";
    fs::path here = scratch.path / "here";
    fs::path user = data / "velora" / "game";
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        // Only this folder is made; the user's game folder stays missing until a test creates it,
        // which is what makes a first start possible.
        fs::create_directories(here);
    }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
};

TEST_F(GameFolderTest, EachProgramKnowsItsGameByItsOwnFilesInAnyCase) {
    struct Case {
        const char* entry;
        bool folder;
        bool music;
        bool level;
    };
    const Case cases[] = {
        {"SOUND.INI", false, true, false},
        {"sound.ini", false, true, false},
        {"Music", true, true, false},
        {"ZONEEDIT.INI", false, false, true},
        {"mainpage", true, false, true},
        {"MAPS", true, false, false},
        // A file named like the folder is no folder, and the other way round.
        {"MUSIC", false, false, false},
        {"SOUND.INI", true, false, false},
    };
    for (const Case& c : cases) {
        // The suffix keeps cases apart that differ only in kind: SOUND.INI as a file goes to
        // case_SOUND.INI_f, as a folder to case_SOUND.INI_d. In one shared folder the later case
        // would meet the earlier entry.
        const fs::path folder =
            scratch.path / (std::string("case_") + c.entry + (c.folder ? "_d" : "_f"));
        fs::create_directories(folder);
        if (c.folder)
            fs::create_directories(folder / c.entry);
        else
            touch(folder / c.entry);
        EXPECT_EQ(holdsGame(Program::Music, folder), c.music) << c.entry;
        EXPECT_EQ(holdsGame(Program::Level, folder), c.level) << c.entry;
    }
}

TEST_F(GameFolderTest, AFolderWithAGameEvenABrokenOneIsKept) {
    // An empty SOUND.INI is a broken game: the program's own message is what the user sees.
    touch(here / "SOUND.INI");
    // An empty path means staying in the current folder, so nothing is to be created either.
    const GameFolder chosen = chooseGameFolder(Program::Music, "", here);
    EXPECT_TRUE(chosen.path.empty());
    EXPECT_FALSE(chosen.create);
    // The level editor looks for its own files: this folder holds no level game.
    EXPECT_EQ(chooseGameFolder(Program::Level, "", here).path, user);
}

TEST_F(GameFolderTest, WhereNoGameIsTheUserGameIsMadeOnceThenUsed) {
    GameFolder chosen = chooseGameFolder(Program::Level, "", here);
    EXPECT_EQ(chosen.path, user);
    EXPECT_TRUE(chosen.create);
    const fs::path before = fs::current_path();
    std::string notice;
    ASSERT_EQ(makeGameFolder(chosen, notice), "");
    // Making the game must leave the current directory alone; only enterGameFolder may move it.
    EXPECT_EQ(fs::current_path(), before);
    ASSERT_EQ(enterGameFolder(chosen), "");
    EXPECT_EQ(fs::current_path(), user);
    EXPECT_NE(notice.find(user.string()), std::string::npos);
    EXPECT_TRUE(holdsGame(Program::Music, user));
    EXPECT_TRUE(holdsGame(Program::Level, user));
    EXPECT_TRUE(fs::exists(user / "MAINPAGE" / "L2.PAG"));
    // Goes back so that the second start, and the tests after this one, do not begin inside the
    // user's game folder.
    fs::current_path(before);

    // The starter data holds both editors' files, so the folder made for the level editor is found
    // here by the music editor.
    chosen = chooseGameFolder(Program::Music, "", here);
    EXPECT_EQ(chosen.path, user);
    EXPECT_FALSE(chosen.create);
    ASSERT_EQ(makeGameFolder(chosen, notice), "");
    // The notice still held the first start's text, so this also shows that makeGameFolder clears
    // it when there is nothing to make.
    EXPECT_EQ(notice, "");
    ASSERT_EQ(enterGameFolder(chosen), "");
    EXPECT_EQ(fs::current_path(), user);
    fs::current_path(before);
}

TEST_F(GameFolderTest, AFolderHoldingOtherFilesIsNeverWrittenInto) {
    // One foreign file is enough: the folder holds no game but is not empty, so it is chosen with
    // create false.
    touch(user / "notes.txt");
    const GameFolder chosen = chooseGameFolder(Program::Music, "", here);
    EXPECT_EQ(chosen.path, user);
    EXPECT_FALSE(chosen.create);
    touch(scratch.path / "mine" / "letter.txt");
    EXPECT_FALSE(chooseGameFolder(Program::Music, (scratch.path / "mine").string(), here).create);
}

TEST_F(GameFolderTest, GameOptionWinsOverTheCurrentFolder) {
    touch(here / "SOUND.INI");
    const fs::path named = scratch.path / "named";
    GameFolder chosen = chooseGameFolder(Program::Music, named.string(), here);
    EXPECT_EQ(chosen.path, named);
    EXPECT_TRUE(chosen.create);
    // An empty MUSIC folder already counts as a game, which turns create from true to false for
    // the same path.
    fs::create_directories(named / "MUSIC");
    chosen = chooseGameFolder(Program::Music, named.string(), here);
    EXPECT_EQ(chosen.path, named);
    EXPECT_FALSE(chosen.create);
}

TEST_F(GameFolderTest, WithoutAnyHomeTheProgramStaysWhereItStarted) {
    const char* home = std::getenv("HOME");
    // Copied because the text getenv returns may not outlive a change to the environment;
    // afterwards the pointer only tells whether HOME was set.
    const std::string saved = home ? home : "";
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_TRUE(userGameFolder().empty());
    EXPECT_TRUE(chooseGameFolder(Program::Music, "", here).path.empty());
    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(userGameFolder(), fs::path("/home/someone/.local/share/velora/game"));
    if (home)
        ::setenv("HOME", saved.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(GameFolderTest, AFolderThatCannotBeMadeIsReported) {
    touch(scratch.path / "file");
    std::string notice;
    // The parent is a regular file, so no folder can be made below it, whatever the user's rights.
    const std::string problem = makeGameFolder({scratch.path / "file" / "game", true}, notice);
    EXPECT_NE(problem, "");
    EXPECT_EQ(notice, "");
    // A regular file cannot become the current directory, so entering it must return a message.
    EXPECT_NE(enterGameFolder({scratch.path / "file", false}), "");
}

} // namespace
} // namespace apps
