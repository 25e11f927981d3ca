/*
 * Runs tables of names through the 8.3 check and the name maker, and feeds the maker's results
 * back into the check, so the two cannot drift apart unnoticed.
 */
#include "tools/wav2kit/dos_name.h"

#include <gtest/gtest.h>

namespace wav2kit {
namespace {

TEST(DosName, EightDotThreeNamesAreKnown) {
    const struct {
        const char* name;
        bool dos;
    } cases[] = {
        {"KICK.WAV", true},
        {"kick.wav", true},
        {"KICKDRUM.WAV", true},
        {"K.W", true},
        {"SNARE", true},
        {"A-1_(2)~.W$V", true},
        {"KICKDRUM1.WAV", false},
        {"KICK.WAVE", false},
        {"my kick.wav", false},
        {".WAV", false},
        {"KICK.", false},
        {"KICK.TAR.GZ", false},
        {"", false},
        {"K\xc3\xa4SE.WAV", false},
        {"A+B.WAV", false},
    };
    // The table sits on the limits: "A-1_(2)~" is a base of exactly 8 characters and passes,
    // "KICKDRUM1" has 9 and fails. The name is streamed to show which row failed.
    for (const auto& c : cases) EXPECT_EQ(isDosName(c.name), c.dos) << c.name;
}

TEST(DosName, TheSuggestionIsADosNameMadeFromTheGivenOne) {
    const struct {
        const char* name;
        const char* suggested;
    } cases[] = {
        {"my kick drum.wav", "MYKICKDR.WAV"},
        {"snare.wave", "SNARE.WAV"},
        {"bass.line.wav", "BASSLINE.WAV"},
        {"K\xc3\xa4se.wav", "KSE.WAV"},
        {"   .wav", "SOUND.WAV"},
        {"pad", "PAD"},
        {"pad.+++", "PAD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dosNameFor(c.name), c.suggested) << c.name;
        // A suggestion the check refused would make wav2kit advise a name it warns about.
        EXPECT_TRUE(isDosName(dosNameFor(c.name))) << c.name;
    }
}

} // namespace
} // namespace wav2kit
