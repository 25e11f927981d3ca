/*
 * Checks the resolving of sound settings twice: through resolveSoundSettings alone, fed from a
 * table of inputs and outcomes, and through installSound with the process's own BLASTER variable.
 * The table rows pass the variable's text as a string and so need no environment. The installSound
 * tests set or remove the variable themselves before installing, and their fixture removes it
 * afterwards.
 */
#include "kit/sound/blaster.h"

#include "kit/sound/sound_test_support.h"

#include <cstdlib>

namespace kit::sound::testing {
namespace {

struct BlasterCase {
    const char* name;
    int port, irq, dma;
    const char* blaster; // nullptr: variable not set
    Status expected;
    // Rows that expect a failure leave this as {}, and the test does not read it.
    SoundSettings settings; // when Ok
};

class BlasterRules : public ::testing::TestWithParam<BlasterCase> {};

TEST_P(BlasterRules, ResolveAndCheck) {
    const BlasterCase& c = GetParam();
    // -7 matches no expected setting, so an Ok that left a field unfilled would fail the
    // comparisons below.
    SoundSettings settings{-7, -7, -7};
    EXPECT_EQ(resolveSoundSettings(c.port, c.irq, c.dma, c.blaster, settings), c.expected);
    if (c.expected == Status::Ok) {
        EXPECT_EQ(settings.port, c.settings.port);
        EXPECT_EQ(settings.irq, c.settings.irq);
        EXPECT_EQ(settings.dma, c.settings.dma);
    }
}

// Only -1 is looked up: GivenValuesWin takes just I7 from the text and keeps port 0x240 and dma 0,
// while a dma of -2 counts as given and fails the range check. Ports are read in base 16 and the
// others in base 10, so "a260" gives 0x260 but "i10" gives 10.
INSTANTIATE_TEST_SUITE_P(
    Settings, BlasterRules,
    ::testing::Values(
        BlasterCase{"GivenValuesNeedNoVariable", 0x220, 5, 1, nullptr, Status::Ok, {0x220, 5, 1}},
        BlasterCase{"AllFromVariable", -1, -1, -1, "A220 I5 D1 T6", Status::Ok, {0x220, 5, 1}},
        BlasterCase{"GivenValuesWin", 0x240, -1, 0, "A220 I7 D1", Status::Ok, {0x240, 7, 0}},
        BlasterCase{
            "AnyOrderAndCase", -1, -1, -1, "t6 d3 i10 a260 h5 p330", Status::Ok, {0x260, 10, 3}},
        BlasterCase{"LowestPort", 0x210, 2, 0, nullptr, Status::Ok, {0x210, 2, 0}},
        BlasterCase{"HighestPort", 0x280, 15, 3, nullptr, Status::Ok, {0x280, 15, 3}},
        BlasterCase{"VariableNotSet", -1, -1, -1, nullptr, Status::BlasterNotSet, {}},
        BlasterCase{
            "OneValueFromMissingVariable", 0x220, 5, -1, nullptr, Status::BlasterNotSet, {}},
        BlasterCase{"EmptyVariable", -1, 5, 1, "", Status::BlasterNotSet, {}},
        BlasterCase{"LetterMissing", 0x220, -1, 1, "A220 D1 T6", Status::BlasterNotSet, {}},
        BlasterCase{"ValueNotANumber", -1, 5, 1, "AXYZ I5 D1", Status::BlasterNotSet, {}},
        BlasterCase{"ValueWithoutDigits", -1, -1, -1, "A220 I D1", Status::BlasterNotSet, {}},
        BlasterCase{"PortBetweenSteps", 0x225, 5, 1, nullptr, Status::DspResetFailed, {}},
        BlasterCase{"PortTooHigh", -1, 5, 1, "A300", Status::DspResetFailed, {}},
        BlasterCase{"PortTooLow", 0x200, 5, 1, nullptr, Status::DspResetFailed, {}},
        BlasterCase{"IrqTooLow", 0x220, 1, 1, nullptr, Status::DspResetFailed, {}},
        BlasterCase{"IrqTooHigh", 0x220, 16, 1, nullptr, Status::DspResetFailed, {}},
        BlasterCase{"SixteenBitDma", -1, -1, -1, "A220 I5 D5 H5", Status::DmaNotSupported, {}},
        BlasterCase{"NegativeDma", 0x220, 5, -2, nullptr, Status::DmaNotSupported, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// installSound takes the environment's BLASTER and records what it installed.
class InstallSound : public SoundKit {
  protected:
    // The variable belongs to the whole process, so a value left behind would reach later tests
    // that pass -1.
    void TearDown() override {
        unsetenv("BLASTER");
        SoundKit::TearDown();
    }
};

TEST_F(InstallSound, RecordsTheSettings) {
    unsetenv("BLASTER");
    ASSERT_EQ(installSound(true, 32, 22050, 0x220, 5, 1), 0);
    EXPECT_TRUE(soundInstalled());
    EXPECT_EQ(installedSoundSettings().port, 0x220);
    EXPECT_EQ(installedSoundSettings().irq, 5);
    EXPECT_EQ(installedSoundSettings().dma, 1);
    setenv("BLASTER", "A240 I7 D3 T4", 1);
    // Installs again with no close in between; the new settings must replace the recorded ones.
    ASSERT_EQ(installSound(true, 32, 22050, -1, -1, -1), 0);
    EXPECT_EQ(installedSoundSettings().port, 0x240);
    EXPECT_EQ(installedSoundSettings().irq, 7);
    EXPECT_EQ(installedSoundSettings().dma, 3);
}

TEST_F(InstallSound, FailuresShowTheKitTexts) {
    close();
    ASSERT_EQ(init(1, 17, 0), 0);
    unsetenv("BLASTER");
    EXPECT_EQ(installSound(true, 32, 22050, -1, -1, -1), static_cast<int>(Status::BlasterNotSet));
    EXPECT_STREQ(errorText(), "BLASTER variable not set");
    EXPECT_FALSE(soundInstalled());
    setenv("BLASTER", "A220 I5 D7", 1);
    EXPECT_EQ(installSound(true, 32, 22050, -1, -1, -1), static_cast<int>(Status::DmaNotSupported));
    EXPECT_STREQ(errorText(), "DMA channel not supported");
    // The given port overrides A220, while irq 5 and dma 7 still come from the variable. The port
    // is checked before the DMA channel, so 0x330 decides the status.
    EXPECT_EQ(installSound(true, 32, 22050, 0x330, -1, -1),
              static_cast<int>(Status::DspResetFailed));
    EXPECT_STREQ(errorText(), "Failed to reset sound card DSP");
    EXPECT_FALSE(soundInstalled());
}

TEST_F(InstallSound, VoicesStaySilentUntilInstalled) {
    close();
    ASSERT_EQ(init(1, 17, 0), 0);
    loadSamples(1, std::vector<uint8_t>(100, 200));
    // Looped, so a voice that did start would sound through the whole pass: byte 200 lies 72 above
    // the silent 128.
    playSound(1, 1, 22050, 1);
    EXPECT_FALSE(voicePlaying(1));
    for (const int16_t sample : renderPasses(1)) ASSERT_EQ(sample, 0);
}

} // namespace
} // namespace kit::sound::testing
