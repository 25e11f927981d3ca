#include "kit/sound/sound_test_support.h"

#include "kit/sound/mixer.h"
#include "kit/sound/renderer.h"

#include <random>

namespace kit::sound::testing {
namespace {

// Passes of many commands: every one must take effect, in the order issued, however many a
// pass holds.
class CrowdedPass : public SoundKit {
  protected:
    std::vector<int16_t> capturePasses(int passes) {
        EXPECT_EQ(startCapture("out.wav"), 0);
        for (int pass = 0; pass < passes; ++pass) waitRetrace();
        EXPECT_EQ(stopCapture(), 0);
        return wavSamples(read("out.wav"));
    }
    static void setAllVolumes(int times) {
        for (int round = 0; round < times; ++round)
            for (int voice = 1; voice <= 16; ++voice) setVoiceVolume(voice, MaxVolume);
    }
};

TEST_F(CrowdedPass, ANoteAfterThousandsOfVolumeChangesIsHeard) {
    loadSamples(1, {255});
    for (const int volumeRounds : {255, 256, 2000}) {
        setAllVolumes(volumeRounds);
        playSound(1, 1, 22050, 0);
        const std::vector<int16_t> samples = capturePasses(2);
        ASSERT_EQ(samples.size(), 2u * SamplesPerPass);
        EXPECT_EQ(samples[0], fullVolume(255)) << volumeRounds;
        EXPECT_EQ(std::count(samples.begin(), samples.end(), 0), 2 * SamplesPerPass - 1);
    }
}

TEST_F(CrowdedPass, ALaterCommandOfThePassStillOverridesAnEarlierOne) {
    loadSamples(1, std::vector<uint8_t>(400, 255));
    setAllVolumes(300);
    playSound(1, 1, 22050, 0);
    playSound(2, 1, 22050, 0); // slot 2 is empty: silence replaces the click
    playSound(1, 2, 22050, 0);
    setVoiceVolume(2, 0);
    playSound(1, 3, 22050, 0);
    stopVoice(3);
    playSound(1, 4, 22050, 0); // the only voice left sounding
    const std::vector<int16_t> samples = capturePasses(2);
    ASSERT_EQ(samples.size(), 2u * SamplesPerPass);
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], i < 400 ? fullVolume(255) : 0) << i;
    EXPECT_FALSE(voicePlaying(1));
    EXPECT_FALSE(voicePlaying(3));
}

// Any mix of commands, far more than the queue holds, leaves the output of applying each in
// turn; so do the passes after it.
TEST_F(CrowdedPass, OutputEqualsApplyingEveryCommandInTurn) {
    std::vector<uint8_t> tone(3000);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<uint8_t>(i * 37 % 251);
    const std::vector<uint8_t> slots[] = {{}, tone, std::vector<uint8_t>(500, 20), {}};
    loadSamples(1, slots[1]);
    loadSamples(2, slots[2]);

    Mixer reference{};
    std::mt19937 random(18);
    std::vector<int16_t> expected;
    ASSERT_EQ(startCapture("out.wav"), 0);
    // The first pass is the worst a project holds: every event of 17 full tracks at one tick,
    // two commands each on average.
    for (const int count : {17 * 8000 * 2, 7000, 300}) {
        for (int i = 0; i < count; ++i) {
            Command command;
            command.voice = static_cast<uint8_t>(random() % 32);
            const int voice = command.voice + 1;
            switch (random() % 4) {
            case 0: {
                const int slot = 1 + static_cast<int>(random() % 3); // slot 3 is empty
                command.kind = CommandKind::Play;
                command.value = 5000 + static_cast<int>(random() % 30000);
                command.loop = random() % 2;
                command.samples = slots[slot].data();
                command.length = static_cast<uint32_t>(slots[slot].size());
                playSound(slot, voice, command.value, command.loop);
                break;
            }
            case 1:
                command.kind = CommandKind::Stop;
                stopVoice(voice);
                break;
            case 2:
                command.kind = CommandKind::Volume;
                command.value = static_cast<int>(random() % 64);
                setVoiceVolume(voice, command.value);
                break;
            default:
                command.kind = CommandKind::Frequency;
                command.value = 4000 + static_cast<int>(random() % 40000);
                setVoiceFrequency(voice, command.value);
                break;
            }
            applyCommand(reference, command);
        }
        int32_t mix[SamplesPerPass] = {};
        mixVoices(reference, mix, SamplesPerPass);
        for (const int32_t value : mix) expected.push_back(saturate(value));
        waitRetrace();
    }
    ASSERT_EQ(stopCapture(), 0);
    EXPECT_NE(std::count(expected.begin(), expected.end(), 0), std::ssize(expected));
    EXPECT_EQ(wavSamples(read("out.wav")), expected);
}

// With a device, the queue still holds the earlier crowded passes when later ones come; nothing
// is lost and the voices end as the commands left them.
TEST_F(CrowdedPass, PassesQueuedBehindAFullQueueAreKept) {
    loadSamples(1, std::vector<uint8_t>(50000, 200));
    resetOutput();
    attachDevice([] { detachDevice(); });
    setLatencySamples(4000);
    for (int pass = 0; pass < 4; ++pass) {
        setAllVolumes(400);
        playSound(1, pass + 1, 22050, 1);
        setVoiceVolume(pass + 1, 10 + pass);
        waitRetrace();
    }
    stopVoice(1);
    std::vector<int16_t> out(20000);
    for (int round = 0; round < 3; ++round) {
        waitRetrace(); // queues what waits once the renderer has made room
        render(out.data(), static_cast<int>(out.size()));
    }
    stopAttachedDevice();
    EXPECT_FALSE(voicePlaying(1));
    for (int voice = 2; voice <= 4; ++voice) EXPECT_TRUE(voicePlaying(voice)) << voice;
    // Later passes set voices 2 and 3 back to full volume; voice 4 keeps 13.
    const VolumeTable& gain = volumeTable();
    EXPECT_EQ(out.back(), 2 * gain[MaxVolume][200] + gain[13][200]);
}

} // namespace
} // namespace kit::sound::testing
