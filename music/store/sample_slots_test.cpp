#include "music/store/sample_slots.h"

#include "music/store/store_test_support.h"

namespace music {
namespace {

TEST(SampleNames, OnlyPlainFileNamesAreSafe) {
    for (const char* name : {"PIANO.WAV", "drum.wav", "A", "NO-EXT", ""})
        EXPECT_TRUE(isSafeSampleName(name)) << name;
    for (const char* name : {"..\\SECRET.WAV", "../x.wav", "SUB\\A.WAV", "SUB/A.WAV", "C:A.WAV",
                             "C:\\A.WAV", "\\A.WAV", "/etc/passwd", "..", "A..WAV"})
        EXPECT_FALSE(isSafeSampleName(name)) << name;
}

} // namespace
} // namespace music
