/*
 * Checks the settings codec in memory first, then reading and writing the file in a scratch
 * folder. The codec tests start from a valid 128-byte image, change its length or a single word,
 * and look at the decoded state or at the words it encodes to. Since encoding and decoding share
 * one field list, the order of the words is pinned by tables written out here and not by round
 * trips alone. The disk tests use a fixture that makes the scratch folder current and records
 * fatal messages, so a failure can be checked by its return value, its message and what is left in
 * the folder.
 */
#include "level/data/settings_file.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

#include "level/data/test_world.h"

namespace level {
namespace {

using test::fatalMessages;
using test::readFile;
using test::writeFile;

// A state the decoder accepts, with the mode (8), the current world (4) and that world's sector
// (15, 15) at the top of their ranges. Fields not set here keep the defaults of EditorState.
EditorState validState() {
    EditorState state{};
    state.mode = EditorMode::DemoVariables;
    state.currentWorld = 4;
    selectedSector(state, 4) = {15, 15};
    state.scrollX = -2; // 0xFFFE
    state.scrollY = 0x1234;
    // The lowest 16-bit value, stored as bytes 0x00 0x80: it shows that the sign bit survives
    // encoding.
    state.previewX = -32768;
    return state;
}

using SettingsBytes = std::vector<uint8_t>;

// Made by the encoder under test, so comparing with it says nothing about the word order; the
// tests with literal values do that.
SettingsBytes validFile() {
    return test::settingsBytes(validState());
}
// Takes the bytes by value, so the caller's file is unchanged. A negative value wraps to its two's
// complement form: -1 is stored as 0xFF 0xFF.
SettingsBytes withWord(SettingsBytes bytes, int word, int value) {
    const auto raw = static_cast<uint16_t>(value);
    bytes[static_cast<size_t>(2 * word)] = static_cast<uint8_t>(raw & 0xFF);
    bytes[static_cast<size_t>(2 * word + 1)] = static_cast<uint8_t>(raw >> 8);
    return bytes;
}
// The cast brings the sign back: bytes 0xFE 0xFF join to 65534 as an int, which becomes -2.
int wordOf(const SettingsBytes& bytes, int word) {
    const auto at = static_cast<size_t>(2 * word);
    return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
}
// Copies the fixed array into a vector so that it compares directly with the files built here.
SettingsBytes encoded(const EditorState& state) {
    const auto bytes = encodeEditorSettings(state);
    return {bytes.begin(), bytes.end()};
}

// Compares raw bytes and not decoded words, because a codec that swapped the bytes in both
// directions would still round trip.
TEST(SettingsFile, WordsAreLittleEndianSigned) {
    const SettingsBytes bytes = encoded(validState());
    EXPECT_EQ(bytes[2 * 17], 0xFE) << "ScrollX";
    EXPECT_EQ(bytes[2 * 17 + 1], 0xFF);
    EXPECT_EQ(bytes[2 * 18], 0x34) << "ScrollY";
    EXPECT_EQ(bytes[2 * 18 + 1], 0x12);
    EXPECT_EQ(wordOf(bytes, 59), -32768) << "PreviewX";
}

// A file whose every word holds a value of its own (each in its range) reads into the named
// field of that word, and writes back byte for byte.
TEST(SettingsFile, EachWordIsItsNamedFieldAndTheFileRoundTrips) {
    SettingsBytes file(SettingsFileBytes, 0);
    // Words 26..53 hold 1000 plus their own number, so two exchanged picture fields show at once.
    // Flags have to be 0 or 1 here: a 5 would be written back as 1 and spoil the byte comparison.
    // For the same reason the ranged words stay inside their limits, as 1755 for the cell and 2
    // for the demo.
    const int values[64] = {7,    1111, 2222, 2,    1,      2,    3,    4,      5,    6,    7,
                            8,    9,    10,   3,    1,      0,    -2,   0x1234, 1,    98,   0,
                            1755, 1,    0,    1,    1026,   1027, 1028, 1029,   1030, 1031, 1032,
                            1033, 1034, 1035, 1036, 1037,   1038, 1039, 1040,   1041, 1042, 1043,
                            1044, 1045, 1046, 1047, 1048,   1049, 1050, 1051,   1052, 1053, -54,
                            -55,  -56,  6,    2,    -32768, 600,  49,   12,     -1};
    for (int word = 0; word < 64; ++word) file = withWord(file, word, values[word]);
    EditorState s{};
    ASSERT_TRUE(decodeEditorSettings(file.data(), file.size(), s));

    const auto& bg = settingsOf(s, EditedPicture::Background);
    const auto& ts = settingsOf(s, EditedPicture::TileSet);
    // Pairs each word number with its field, independently of the list the codec walks. Two fields
    // exchanged in that list would be exchanged both ways and still round trip, so this table is
    // what catches it. Flags and the edited picture become 0 or 1 as ints. A new or moved word has
    // to be changed here too.
    const std::vector<std::pair<int, int>> fields = {
        {0, modeIndex(s.mode)},
        {1, s.unusedWords[0]},
        {2, s.unusedWords[1]},
        {3, s.currentWorld},
        {4, s.selectedSectors[0].x},
        {5, s.selectedSectors[0].y},
        {6, s.selectedSectors[1].x},
        {7, s.selectedSectors[1].y},
        {8, s.selectedSectors[2].x},
        {9, s.selectedSectors[2].y},
        {10, s.selectedSectors[3].x},
        {11, s.selectedSectors[3].y},
        {12, s.selectedSectors[4].x},
        {13, s.selectedSectors[4].y},
        {14, s.highlightedWorld},
        {15, s.gridShown},
        {16, s.scrollPadShown},
        {17, s.scrollX},
        {18, s.scrollY},
        {19, s.objectPanelShown},
        {20, s.currentObject},
        {21, s.tilePanelShown},
        {22, s.currentCell},
        {23, s.layerPanelShown},
        {24, s.bgPanelShown},
        {25, s.editedPicture == EditedPicture::TileSet},
        {26, bg.currentColour},
        {27, bg.pasteMode},
        {28, bg.tool},
        {29, bg.size},
        {30, bg.zoom},
        {31, bg.previousZoom},
        {32, bg.extentX},
        {33, bg.extentY},
        {34, bg.originX},
        {35, bg.originY},
        {36, bg.selectionX1},
        {37, bg.selectionY1},
        {38, bg.selectionX2},
        {39, bg.selectionY2},
        {40, ts.currentColour},
        {41, ts.pasteMode},
        {42, ts.tool},
        {43, ts.size},
        {44, ts.zoom},
        {45, ts.previousZoom},
        {46, ts.extentX},
        {47, ts.extentY},
        {48, ts.originX},
        {49, ts.originY},
        {50, ts.selectionX1},
        {51, ts.selectionY1},
        {52, ts.selectionX2},
        {53, ts.selectionY2},
        {54, s.unusedWords[2]},
        {55, s.unusedWords[3]},
        {56, s.unusedWords[4]},
        {57, s.selectedTranslucent},
        {58, s.currentDemo},
        {59, s.previewX},
        {60, s.previewY},
        {61, s.chosenBackground},
        {62, s.chosenTileSet},
        {63, s.chosenMusic}};
    // A pair dropped from the table would otherwise leave its word unchecked without any failure.
    ASSERT_EQ(fields.size(), 64u);
    for (const auto& [word, field] : fields) EXPECT_EQ(field, values[word]) << "word " << word;
    EXPECT_EQ(encoded(s), file);
}

// What the editor wrote on leaving each of its modes after some use of it (the sector shown,
// panels, the cell, the pictures' settings): read and written again, byte for byte.
TEST(SettingsFile, FilesWrittenInEveryModeRoundTrip) {
    // One 128-byte file per mode, in the order of the mode numbers, as two hex digits a byte. The
    // adjacent literals of an entry join into one string.
    const char* const written[ModeCount] = {
        "000000000000000002000400000000000100010000000000050005000000000001000000000001006200010000"
        "00010001000000680001000000000001000100"
        "7700370064003c0064003c0073004b009400010000000000010001007700370000000000000000000f000f0000"
        "00000000000000000000000000000000000100",
        "010000000000000002000400000000000100010000000000050005000000010001000000000001006200010002"
        "00010001000000680001000000000001000100"
        "7700370064003c0064003c0073004b009400010000000000010001007700370000000000000000000f000f0000"
        "000000000000000000f8014b03000000000100",
        "020000000000000002000400000000000100010000000000050005000000000001000000000001000000010002"
        "00010001000000680001000000000001000100"
        "7700370064003c0064003c0073004b009400010000000000010001007700370000000000000000000f000f0000"
        "00000000000000000000000000000000000100",
        "030000000000000002000400000000000100010000000000050005000000010001000000000001000000010000"
        "000100010000005d0001000000000003000100"
        "43001f007e00470064003c0073004b009400010000000000010001007700370000000000000000000f000f0000"
        "00000000000000000000000000000000000100",
        "040000000000000002000400000000000100010000000000050005000000010000000000000001006200000000"
        "00010001000000680001000000000001000100"
        "7700370064003c0064003c0073004b009400010000000000010001007700370000000000000000000f000f0000"
        "00000000000000000031019e02000000000100",
        "050000000000000002000400000000000100010000000000050005000000010000000000000000000a00010002"
        "00010001000000680001000000000001000100"
        "7700370064003c0064003c0073004b009400010000000000010001007700370000000000000000000f000f0000"
        "00000000000000000000000000000000000100",
        "060000000000000002000400000000000100010000000000050005000000010001000000000001006200010002"
        "00010001000100480001000000000001000100"
        "770037006300410064003c0073004b008a00010000000000010001007700370000000400000000000f000f0000"
        "00000000000000000000000000000000000100",
        "070000000000000002000400000000000100010000000000050005000000000001000000000001006200010000"
        "00010001000000680001000000000001000100"
        "7700370064003c0064003c0073004b009400010000000000010001007700370000000000000000000f000f0000"
        "00000000000300000000000000000000000100",
        "080000000000000002000400000000000100010000000000050005000000010001000000000001006200010002"
        "00010001000000680001000000000001000100"
        "7700370064003c0064003c0073004b009400010000000000010001007700370000000000000000000f000f0000"
        "00000000000000000000000000000000000100",
    };
    // Position in this list is the number stored in word 0, so reordering the modes' numbering
    // fails here even if the round trip still holds.
    const EditorMode modes[ModeCount] = {
        EditorMode::MasterSaveLoad, EditorMode::SectorPreview,   EditorMode::Objects,
        EditorMode::Tiles,          EditorMode::SecondTileLayer, EditorMode::Options,
        EditorMode::PictureEditor,  EditorMode::PaletteEffects,  EditorMode::DemoVariables};
    for (int mode = 0; mode < ModeCount; ++mode) {
        const std::string hex = written[mode];
        // 128 bytes make 256 digits. This stops on a literal that lost or gained digits before it
        // is taken for a codec failure.
        ASSERT_EQ(hex.size(), 256u);
        SettingsBytes file;
        for (size_t i = 0; i < hex.size(); i += 2)
            file.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        EditorState state{};
        ASSERT_TRUE(decodeEditorSettings(file.data(), file.size(), state)) << mode;
        EXPECT_EQ(state.mode, modes[mode]);
        // Also shows that holding values to their ranges alters no word of these files, since a
        // held word would be written back differently.
        EXPECT_EQ(encoded(state), file) << "mode " << mode;
    }
}

TEST(SettingsFile, AnyLengthOtherThan128IsRejected) {
    const SettingsBytes bytes = validFile();
    // 127 and 129 are the nearest wrong lengths. The longer sizes keep all 128 valid bytes in
    // front, so only the length can be the reason for refusing them.
    for (size_t size : {size_t{0}, size_t{1}, size_t{127}, size_t{129}, size_t{256}}) {
        SettingsBytes resized = bytes;
        resized.resize(size, 0);
        EditorState state{};
        // Differs from the mode stored in the file, DemoVariables, so a decoder that filled the
        // state before refusing would be seen.
        state.mode = EditorMode::Options;
        EXPECT_FALSE(decodeEditorSettings(resized.data(), resized.size(), state)) << size;
        EXPECT_EQ(state.mode, EditorMode::Options) << "state must be left alone";
    }
}

// Unlike the words held to a range, these make the whole file fail. The cases sit on both sides of
// each limit, such as mode 8 accepted and 9 refused, and word 13 is the y of the last world's
// sector, the end of the loop over worlds.
TEST(SettingsFile, WordsThatIndexTablesAtStartUpMustBeInRange) {
    struct Case {
        int word;
        int value;
        bool accepted;
    };
    // Word 0 is the mode, 3 the current world, 4 + 2w and 5 + 2w the sector of world w.
    const Case cases[] = {{0, 8, true},   {0, 9, false},  {0, -1, false},  {3, 5, false},
                          {3, -1, false}, {4, 16, false}, {13, -1, false}, {13, 0, true},
                          {63, -1, true}}; // -1 is the editor's own "no music" value
    for (const Case& c : cases) {
        // Only one word differs from a valid file, so the outcome depends on that word alone.
        const SettingsBytes bytes = withWord(validFile(), c.word, c.value);
        EditorState decoded{};
        // A marker that a refused file must leave in place. An accepted file replaces the whole
        // state, so it is checked only after a refusal.
        decoded.currentCell = 77;
        EXPECT_EQ(decodeEditorSettings(bytes.data(), bytes.size(), decoded), c.accepted)
            << "word " << c.word << " = " << c.value;
        if (!c.accepted) {
            EXPECT_EQ(decoded.currentCell, 77) << "state must be left alone";
        }
    }
}

// Out-of-range words here do not refuse the file; they are brought into range while decoding.
TEST(SettingsFile, WordsTakenAsValuesAreHeldToTheirRanges) {
    struct Case {
        int word;
        int value;
        int held;
    };
    // Most ranged words go to the nearest limit, but the demo keeps its low two bits: 5 becomes 1
    // and -1 becomes 3. A flag turns any word but 0 into 1, and the edited picture turns any word
    // but 1 into 0.
    const Case cases[] = {
        {22, -300, 0},    {22, 2000, 1755},   {22, 1755, 1755}, // CurrentCell
        {20, -1, 0},      {20, 300, 255},     {20, 98, 98},     // CurrentObject
        {14, 7, 4},       {14, -1, 0},                          // HighlightedWorld
        {15, 5, 1},       {21, -3, 1},        {24, 0, 0},       // the panel flags
        {25, 2, 0},       {25, 1, 1},                           // the edited picture
        {57, 9, 7},       {58, 5, 1},         {58, -1, 3},      // translucent colour, demo
        {61, 50, 49},     {62, -32768, 0},                      // chosen pictures
        {63, 0x1234, 35}, {63, -5, -1},       {63, -1, -1},     // chosen music
        {17, -2, -2},     {55, 12345, 12345},                   // words with no range of their own
    };
    for (const Case& c : cases) {
        const SettingsBytes bytes = withWord(validFile(), c.word, c.value);
        EditorState decoded{};
        ASSERT_TRUE(decodeEditorSettings(bytes.data(), bytes.size(), decoded));
        // Reads the result back through the encoder, so flags, enums and numbers can all be
        // compared as plain words without naming the field.
        EXPECT_EQ(wordOf(encoded(decoded), c.word), c.held)
            << "word " << c.word << " = " << c.value;
    }
}

// Adds nothing to GameFolder but a name, because TEST_F uses the fixture's class name as the name
// of the test suite.
class SettingsFileOnDisk : public test::GameFolder {};

TEST_F(SettingsFileOnDisk, ReadsTheFileOfTheCurrentFolder) {
    writeFile(folder / "zoneedit.ini", test::settingsBytes(validState())); // any case
    EditorState state{};
    // The reader asks for the upper-case name, so this passes only if the lookup ignores case,
    // also on a file system that does not.
    ASSERT_TRUE(readSettingsFile(state));
    EXPECT_EQ(state.scrollY, 0x1234);
    EXPECT_TRUE(fatalMessages().empty());
}

// The missing case has to stay last: the check after the loop looks at the file that case creates,
// and another round would remove it.
TEST_F(SettingsFileOnDisk, TruncatedOversizedOrMissingFileIsFatal) {
    struct Case {
        const char* what;
        int size; // -1: no file
    };
    for (const Case c :
         {Case{"truncated", 127}, Case{"oversized", 129}, Case{"empty", 0}, Case{"missing", -1}}) {
        // Clears what the round before left, including a file created by the reader. Removing a
        // file that is not there is no error.
        std::filesystem::remove(folder / "ZONEEDIT.INI");
        if (c.size >= 0) {
            auto bytes = test::settingsBytes(validState());
            bytes.resize(static_cast<size_t>(c.size), 0);
            writeFile(folder / "ZONEEDIT.INI", bytes);
        }
        // The messages are kept in one static list, so without this the count of 1 below would
        // fail from the second round on.
        fatalMessages().clear();
        EditorState state{};
        // The recording handler returns, which lets the test go on after a fatal error and see the
        // false result.
        EXPECT_FALSE(readSettingsFile(state)) << c.what;
        ASSERT_EQ(fatalMessages().size(), 1u) << c.what;
        EXPECT_EQ(fatalMessages()[0], "ZONEEDIT.INI is either missing or corrupt") << c.what;
    }
    // The missing file was created, empty.
    ASSERT_TRUE(std::filesystem::exists(folder / "ZONEEDIT.INI"));
    // An empty file is itself refused, as the "empty" case shows, so creating it does not make the
    // next read succeed.
    EXPECT_EQ(std::filesystem::file_size(folder / "ZONEEDIT.INI"), 0u);
}

TEST_F(SettingsFileOnDisk, WriteReplacesTheFileWithThe128Bytes) {
    // The old file has the same length as the new one but other contents, so a write that did
    // nothing cannot pass.
    writeFile(folder / "ZONEEDIT.INI", std::vector<uint8_t>(128, 0xAA));
    ASSERT_TRUE(writeSettingsFile(validState()));
    // Both sides come from the same encoder: this checks that the bytes reach the disk whole, not
    // their layout.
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
    // The limit holds for the whole process, so the old one is kept to be put back after the
    // write.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Half of the 128 bytes. Only the soft limit is lowered, since a process without privileges
    // could not raise the hard limit again.
    small.rlim_cur = 64;
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error, so this has to come before the limit is set.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, so that the limit is lifted before the assertions run
    // and before anything else writes a file.
    const bool written = writeSettingsFile(validState());
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    ASSERT_EQ(fatalMessages().size(), 1u);
    EXPECT_EQ(fatalMessages()[0], "Unable to write file: ZONEEDIT.INI");
    // The failure must come before the old file is touched: writing in place would have cut it
    // short or overwritten its first bytes.
    EXPECT_EQ(readFile(folder / "ZONEEDIT.INI"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "the temporary file must be removed";
}

} // namespace
} // namespace level
