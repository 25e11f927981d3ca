/*
 * Checks the sound settings reader in two layers: parseSoundSettings on texts held in memory,
 * accepted and refused, then ReadSoundSettings on a file in a scratch folder. The file test is one
 * sequence, where the result of a read depends on the writes before it.
 */
#include "music/sound_ini/sound_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/core/scratch_folder.h"

namespace music {
namespace {

TEST(SoundSettings, ReadsFourNumbersAndConvertsThePort) {
    struct Case {
        const char* text;
        int port, irq, dma;
    };
    // The port's decimal digits are taken as hexadecimal, so 220 becomes 0x220 (544), while -1 and
    // 0 come through unchanged. Words after the fourth number do no harm.
    const Case cases[] = {
        {"1,220,5,1", 0x220, 5, 1},
        {"1\r\n220\r\n5\r\n1\r\n", 0x220, 5, 1},
        {"  1 , 240,  7 ,3 trailing words", 0x240, 7, 3},
        {"2,-1,-1,-1", -1, -1, -1}, // taken from BLASTER by the mixer
        {"1,0,5,1", 0, 5, 1},
    };
    for (const Case& c : cases) {
        const SoundSettingsResult result = parseSoundSettings(c.text);
        ASSERT_TRUE(result.ok) << c.text;
        EXPECT_NE(result.soundOn, 0);
        EXPECT_EQ(result.port, c.port) << c.text;
        EXPECT_EQ(result.irq, c.irq) << c.text;
        EXPECT_EQ(result.dma, c.dma) << c.text;
    }
}

TEST(SoundSettings, RefusesWhatSetupDidNotWrite) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A leading 0 gives SoundOffText even when the other values are usable. 99999999999 does not
    // fit a 32-bit int and must fail, not wrap to some other port.
    const Case cases[] = {
        {"0,220,5,1", SoundOffText},  {"0\n-1\n-1\n-1", SoundOffText},
        {"", RunSetupText},           {"\r\n", RunSetupText},
        {"1,220,5", RunSetupText},    {"1,220,five,1", RunSetupText},
        {"1,220h,5,1", RunSetupText}, {"1,,", RunSetupText},
        {"1,-,5,1", RunSetupText},    {"1,99999999999,5,1", RunSetupText},
    };
    for (const Case& c : cases) {
        const SoundSettingsResult result = parseSoundSettings(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
}

void write(const std::string& path, const std::string& text) {
    kit::testing::writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

TEST(SoundSettingsFile, ReadsTheFileAndTreatsAMissingOneAsEmpty) {
    const kit::testing::ScratchFolder scratch("sound_ini_test_files");
    EXPECT_EQ(ReadSoundSettings("SOUND.INI").error, RunSetupText);
    write("sound.ini", "1\n220\n5\n1\n");
    const SoundSettingsResult result = ReadSoundSettings("SOUND.INI"); // found ignoring case
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.port, 0x220);
    // The four numbers written above must be gone after this, or the read would still succeed.
    write("sound.ini", "");
    EXPECT_EQ(ReadSoundSettings("SOUND.INI").error, RunSetupText);
}

} // namespace
} // namespace music
