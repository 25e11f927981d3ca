#include "level/data/settings_file.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include "level/data/test_world.h"

namespace level {
namespace {

using test::fatalMessages;
using test::readFile;
using test::writeFile;

EditorState validState() {
    EditorState state{};
    state[CurrentMode] = 8;
    state[CurrentWorld] = 4;
    state[selectedSectorX(4)] = 15;
    state[selectedSectorY(4)] = 15;
    state[ScrollX] = -2; // 0xFFFE
    state[ScrollY] = 0x1234;
    state[PreviewX] = -32768;
    return state;
}

TEST(SettingsFile, WordsAreLittleEndianSignedAndRoundTrip) {
    const EditorState state = validState();
    const auto bytes = encodeEditorSettings(state);
    EXPECT_EQ(bytes[2 * ScrollX], 0xFE);
    EXPECT_EQ(bytes[2 * ScrollX + 1], 0xFF);
    EXPECT_EQ(bytes[2 * ScrollY], 0x34);
    EXPECT_EQ(bytes[2 * ScrollY + 1], 0x12);

    EditorState decoded{};
    decoded[100] = 7; // not persistent: must survive the decode
    ASSERT_TRUE(decodeEditorSettings(bytes.data(), bytes.size(), decoded));
    for (int i = 0; i < PersistentEditorStateWords; ++i) EXPECT_EQ(decoded[i], state[i]) << i;
    EXPECT_EQ(decoded[100], 7);
}

TEST(SettingsFile, AnyLengthOtherThan128IsRejected) {
    const auto bytes = test::settingsBytes(validState());
    for (size_t size : {size_t{0}, size_t{1}, size_t{127}, size_t{129}, size_t{256}}) {
        std::vector<uint8_t> resized = bytes;
        resized.resize(size, 0);
        EditorState state{};
        state[CurrentMode] = 5;
        EXPECT_FALSE(decodeEditorSettings(resized.data(), resized.size(), state)) << size;
        EXPECT_EQ(state[CurrentMode], 5) << "state must be left alone";
    }
}

TEST(SettingsFile, WordsThatIndexTablesAtStartUpMustBeInRange) {
    struct Case {
        int word;
        int value;
        bool accepted;
    };
    const Case cases[] = {{CurrentMode, 8, true},          {CurrentMode, 9, false},
                          {CurrentMode, -1, false},        {CurrentWorld, 5, false},
                          {CurrentWorld, -1, false},       {selectedSectorX(0), 16, false},
                          {selectedSectorY(4), -1, false}, {selectedSectorY(4), 0, true},
                          {ChosenMusic, -1, true}}; // -1 is the editor's own "no music" value
    for (const Case& c : cases) {
        EditorState state = validState();
        state[c.word] = static_cast<int16_t>(c.value);
        const auto bytes = test::settingsBytes(state);
        EditorState decoded{};
        EXPECT_EQ(decodeEditorSettings(bytes.data(), bytes.size(), decoded), c.accepted)
            << "word " << c.word << " = " << c.value;
    }
}

TEST(SettingsFile, WordsTakenAsValuesAreHeldToTheirRanges) {
    struct Case {
        int word;
        int value;
        int held;
    };
    const Case cases[] = {
        {CurrentCell, -300, 0},    {CurrentCell, 2000, 1755},   {CurrentCell, 1755, 1755},
        {CurrentObject, -1, 0},    {CurrentObject, 300, 255},   {CurrentObject, 98, 98},
        {HighlightedWorld, 7, 4},  {HighlightedWorld, -1, 0},   {GridShown, 5, 1},
        {TilePanelShown, -3, 1},   {BgPanelShown, 0, 0},        {EditedPicture, 2, 0},
        {EditedPicture, 1, 1},     {SelectedTranslucent, 9, 7}, {CurrentDemo, 5, 1},
        {CurrentDemo, -1, 3},      {ChosenBackground, 50, 49},  {ChosenTileSet, -32768, 0},
        {ChosenMusic, 0x1234, 35}, {ChosenMusic, -5, -1},       {ChosenMusic, -1, -1},
        {ScrollX, -2, -2},         {55, 12345, 12345}, // words with no range of their own
    };
    for (const Case& c : cases) {
        EditorState state = validState();
        state[c.word] = static_cast<int16_t>(c.value);
        const auto bytes = test::settingsBytes(state);
        EditorState decoded{};
        ASSERT_TRUE(decodeEditorSettings(bytes.data(), bytes.size(), decoded));
        EXPECT_EQ(decoded[c.word], c.held) << "word " << c.word << " = " << c.value;
    }
}

class SettingsFileOnDisk : public test::GameFolder {};

TEST_F(SettingsFileOnDisk, ReadsTheFileOfTheCurrentFolder) {
    writeFile(folder / "zoneedit.ini", test::settingsBytes(validState())); // any case
    EditorState state{};
    ASSERT_TRUE(readSettingsFile(state));
    EXPECT_EQ(state[ScrollY], 0x1234);
    EXPECT_TRUE(fatalMessages().empty());
}

TEST_F(SettingsFileOnDisk, TruncatedOversizedOrMissingFileIsFatal) {
    struct Case {
        const char* what;
        int size; // -1: no file
    };
    for (const Case c :
         {Case{"truncated", 127}, Case{"oversized", 129}, Case{"empty", 0}, Case{"missing", -1}}) {
        std::filesystem::remove(folder / "ZONEEDIT.INI");
        if (c.size >= 0) {
            auto bytes = test::settingsBytes(validState());
            bytes.resize(static_cast<size_t>(c.size), 0);
            writeFile(folder / "ZONEEDIT.INI", bytes);
        }
        fatalMessages().clear();
        EditorState state{};
        EXPECT_FALSE(readSettingsFile(state)) << c.what;
        ASSERT_EQ(fatalMessages().size(), 1u) << c.what;
        EXPECT_EQ(fatalMessages()[0], "ZONEEDIT.INI is either missing or corrupt") << c.what;
    }
    // The missing file was created, empty.
    ASSERT_TRUE(std::filesystem::exists(folder / "ZONEEDIT.INI"));
    EXPECT_EQ(std::filesystem::file_size(folder / "ZONEEDIT.INI"), 0u);
}

TEST_F(SettingsFileOnDisk, WriteReplacesTheFileWithThe128Bytes) {
    writeFile(folder / "ZONEEDIT.INI", std::vector<uint8_t>(128, 0xAA));
    ASSERT_TRUE(writeSettingsFile(validState()));
    EXPECT_EQ(readFile(folder / "ZONEEDIT.INI"), test::settingsBytes(validState()));
    // Nothing but the settings file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SettingsFileOnDisk, FailedWriteIsFatalAndLeavesTheOldFile) {
    const std::vector<uint8_t> old(128, 0xAA);
    writeFile(folder / "ZONEEDIT.INI", old);
    // A file size limit below 128 bytes makes the write fail part way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeSettingsFile(validState());
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    ASSERT_EQ(fatalMessages().size(), 1u);
    EXPECT_EQ(fatalMessages()[0], "Unable to write file: ZONEEDIT.INI");
    EXPECT_EQ(readFile(folder / "ZONEEDIT.INI"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "the temporary file must be removed";
}

} // namespace
} // namespace level
