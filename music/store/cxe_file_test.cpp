#include "music/store/cxe_file.h"

#include "music/store/store_test_support.h"

namespace music {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes cxeFile(size_t bytecodeSize) {
    Bytes bytes(CxeMagic, CxeMagic + CxeMagicSize);
    bytes.resize(CxeHeaderSize + bytecodeSize, 0);
    return bytes;
}

TEST(CxeReader, NeedsTheMagicAndOneBytecodeByte) {
    CxeContents contents;
    EXPECT_FALSE(readCxeBytes(cxeFile(0), contents)); // 200 bytes: header alone
    EXPECT_FALSE(readCxeBytes({}, contents));
    Bytes wrong = cxeFile(10);
    wrong[7] = 0xFF;
    EXPECT_FALSE(readCxeBytes(wrong, contents));
    Bytes one = cxeFile(1);
    one[200] = 37;
    ASSERT_TRUE(readCxeBytes(one, contents));
    EXPECT_EQ(contents.bytecode, Bytes{37});
}

TEST(CxeReader, KeepsNameBytes33To125AndAtMost192000BytecodeBytes) {
    Bytes bytes = cxeFile(MaxBytecodeSize + 500);
    const std::string field = " A~B}C\x7f\x80.WAV"; // blank, '~' (126), DEL and 0x80 go
    std::copy(field.begin(), field.end(), bytes.begin() + 8 + 12 * 3);
    bytes[200 + MaxBytecodeSize - 1] = 9;
    CxeContents contents;
    contents.sampleNames[0] = "STALE.WAV";
    ASSERT_TRUE(readCxeBytes(bytes, contents));
    EXPECT_EQ(contents.sampleNames[0], "");
    EXPECT_EQ(contents.sampleNames[3], "AB}C.WAV");
    ASSERT_EQ(contents.bytecode.size(), size_t(MaxBytecodeSize));
    EXPECT_EQ(contents.bytecode.back(), 9);
}

TEST(CxeReader, OperandCounts) {
    const std::pair<int, int> bounds[] = {{0, 0},   {84, 0},  {85, 1},  {122, 1}, {123, 2},
                                          {140, 2}, {141, 3}, {190, 3}, {191, 4}, {255, 4}};
    for (auto [opcode, count] : bounds) EXPECT_EQ(operandCount(uint8_t(opcode)), count) << opcode;
}

class CxeReaderFile : public testing::InTempFolder {};

TEST_F(CxeReaderFile, TellsMissingFromInvalid) {
    CxeContents contents;
    EXPECT_EQ(readCxeFile("NONE.CXE", contents), StoreOutcome::FileNotFound);
    write("short.cxe", cxeFile(0));
    EXPECT_EQ(readCxeFile("SHORT.CXE", contents), StoreOutcome::InvalidFile);
    write("ok.cxe", cxeFile(3));
    EXPECT_EQ(readCxeFile("OK.CXE", contents), StoreOutcome::Done);
    EXPECT_EQ(contents.bytecode, Bytes(3, 0));
}

} // namespace
} // namespace music
