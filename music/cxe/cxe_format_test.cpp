/*
 * Checks the reader at its size limits, its clearing of old contents, the name filter, the
 * bytecode cap, the operand ranges and the sample name check. Files start as a valid header with
 * zero bytes behind it, and each test then patches or cuts them.
 */
#include "music/cxe/cxe_format.h"

#include <gtest/gtest.h>

#include "music/cxe/cxe_test_support.h"

namespace music {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes cxeFile(size_t bytecodeSize) {
    return testing::cxeFileBytes(bytecodeSize);
}

TEST(CxeReader, TellsPlayableFromHeaderOnlyAndForeignFiles) {
    CxeContents contents;
    EXPECT_EQ(readCxeBytes(cxeFile(0), contents), CxeRead::HeaderOnly); // 200 bytes
    EXPECT_EQ(readCxeBytes({}, contents), CxeRead::NotCxe);
    const Bytes header = cxeFile(0);
    EXPECT_EQ(readCxeBytes(Bytes(header.begin(), header.begin() + CxeMagicSize - 1), contents),
              CxeRead::NotCxe);
    Bytes wrong = cxeFile(10);
    // The magic ends in 0xFE, so this spoils its eighth byte alone and shows that the comparison
    // covers the whole magic.
    wrong[7] = 0xFF;
    EXPECT_EQ(readCxeBytes(wrong, contents), CxeRead::NotCxe);
    Bytes one = cxeFile(1);
    one[200] = 37;
    ASSERT_EQ(readCxeBytes(one, contents), CxeRead::Playable);
    EXPECT_EQ(contents.bytecode, Bytes{37});
}

TEST(CxeReader, AShortFileKeepsTheNamesItHolds) {
    // "A.WAV" and seven blanks fill the 12 bytes of field 0, so "B.W" starts field 1 and the file
    // ends after 8 + 15 = 23 bytes.
    const std::string names = "A.WAV       B.W";
    Bytes bytes = cxeFile(0);
    bytes.resize(size_t(CxeMagicSize) + names.size());
    std::copy(names.begin(), names.end(), bytes.begin() + CxeMagicSize);
    CxeContents contents;
    // Field 5 would start at byte 68, past the end of the file, yet its old name must still go.
    contents.sampleNames[5] = "STALE.WAV";
    contents.bytecode = {1, 2, 3};
    ASSERT_EQ(readCxeBytes(bytes, contents), CxeRead::HeaderOnly);
    EXPECT_EQ(contents.sampleNames[0], "A.WAV");
    EXPECT_EQ(contents.sampleNames[1], "B.W");
    EXPECT_EQ(contents.sampleNames[5], "");
    EXPECT_TRUE(contents.bytecode.empty());
}

TEST(CxeReader, KeepsNameBytes33To125AndAtMost192000BytecodeBytes) {
    Bytes bytes = cxeFile(MaxBytecodeSize + 500);
    const std::string field = " A~B}C\x7f\x80.WAV"; // blank, '~' (126), DEL and 0x80 go
    std::copy(field.begin(), field.end(), bytes.begin() + 8 + 12 * 3);
    // This is the last byte that is kept, at bytecode offset 191999; the 500 bytes behind it are
    // cut off.
    bytes[200 + MaxBytecodeSize - 1] = 9;
    CxeContents contents;
    contents.sampleNames[0] = "STALE.WAV";
    ASSERT_EQ(readCxeBytes(bytes, contents), CxeRead::Playable);
    EXPECT_EQ(contents.sampleNames[0], "");
    EXPECT_EQ(contents.sampleNames[3], "AB}C.WAV");
    ASSERT_EQ(contents.bytecode.size(), size_t(MaxBytecodeSize));
    EXPECT_EQ(contents.bytecode.back(), 9);
}

TEST(CxeReader, OperandCounts) {
    // The pairs sit on both sides of each change in operand count.
    const std::pair<int, int> bounds[] = {{0, 0},   {84, 0},  {85, 1},  {122, 1}, {123, 2},
                                          {140, 2}, {141, 3}, {190, 3}, {191, 4}, {255, 4}};
    for (auto [opcode, count] : bounds) EXPECT_EQ(operandCount(uint8_t(opcode)), count) << opcode;
}

TEST(SampleNames, OnlyPlainFileNamesAreSafe) {
    // The empty name passes because it holds nothing forbidden, while "A..WAV" below fails because
    // ".." is refused anywhere in a name.
    for (const char* name : {"PIANO.WAV", "drum.wav", "A", "NO-EXT", ""})
        EXPECT_TRUE(isSafeSampleName(name)) << name;
    for (const char* name : {"..\\SECRET.WAV", "../x.wav", "SUB\\A.WAV", "SUB/A.WAV", "C:A.WAV",
                             "C:\\A.WAV", "\\A.WAV", "/etc/passwd", "..", "A..WAV"})
        EXPECT_FALSE(isSafeSampleName(name)) << name;
}

} // namespace
} // namespace music
