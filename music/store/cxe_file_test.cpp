/*
 * Tests how readCxeFile tells a missing file, an unplayable one and a playable one apart.
 */
#include "music/store/cxe_file.h"

#include "music/cxe/cxe_test_support.h"
#include "music/store/store_test_support.h"

namespace music {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes cxeFile(size_t bytecodeSize) {
    return testing::cxeFileBytes(bytecodeSize);
}

class CxeReaderFile : public testing::InTempFolder {};

TEST_F(CxeReaderFile, TellsMissingFromInvalid) {
    CxeContents contents;
    EXPECT_EQ(readCxeFile("NONE.CXE", contents), StoreOutcome::FileNotFound);
    // Names are written in lower case and opened in upper case, so the DOS path lookup has to
    // ignore case. A file with no bytecode is refused.
    write("short.cxe", cxeFile(0));
    EXPECT_EQ(readCxeFile("SHORT.CXE", contents), StoreOutcome::InvalidFile);
    write("ok.cxe", cxeFile(3));
    EXPECT_EQ(readCxeFile("OK.CXE", contents), StoreOutcome::Done);
    EXPECT_EQ(contents.bytecode, Bytes(3, 0));
}

} // namespace
} // namespace music
