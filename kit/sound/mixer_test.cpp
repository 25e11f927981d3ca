/*
 * Checks the volume table directly and the voices from end to end: public calls queue commands,
 * render() mixes them, and single output samples are compared exactly. The position of each change
 * is chosen through the latency, so a test can look at the sample just before it and the one on
 * it. At 22050 Hz a voice moves one byte per output sample, which lets byte numbers and output
 * positions be compared directly.
 */
#include "kit/sound/mixer.h"

#include "kit/sound/sound_slots.h"
#include "kit/sound/sound_test_support.h"

namespace kit::sound::testing {
namespace {

// Commands in these tests are issued in pass 0; the latency places each at the sample wanted.
class Mixing : public SoundKit {
  protected:
    // Applies to commands issued afterwards. The renderer takes commands in queue order and stops
    // at the first that is not yet due, so a test should give rising samples: a command with an
    // earlier stamp would wait behind a later one.
    static void at(int sample) { setLatencySamples(sample); }
    static std::vector<int16_t> renderNext(int frames) {
        std::vector<int16_t> out(static_cast<std::size_t>(frames));
        render(out.data(), frames);
        return out;
    }
};

std::vector<uint8_t> rampBytes(int size) {
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

TEST(VolumeTable, ScalesLinearlyToFullVolume) {
    const VolumeTable& table = volumeTable();
    EXPECT_EQ(table[63][255], 127 * 64);
    EXPECT_EQ(table[63][0], -128 * 64);
    EXPECT_EQ(table[32][192], 64 * 64 * 32 / 63);
    // Fixes the rounding toward zero: 131072 / 63 is about 2080.5, so the entry is -2080, where
    // rounding down would give -2081.
    EXPECT_EQ(table[32][64], -(64 * 64 * 32 / 63));
    for (int volume = 0; volume <= MaxVolume; ++volume) {
        EXPECT_EQ(table[volume][128], 0);
        for (int sample = 129; sample < 256; ++sample) {
            // 256 - sample mirrors the byte about the silent 128, pairing 129 with 127 and 255
            // with 1. Byte 0 has no partner.
            EXPECT_EQ(table[volume][sample], -table[volume][256 - sample])
                << volume << " " << sample;
            if (volume > 0) {
                EXPECT_GE(table[volume][sample], table[volume - 1][sample]);
            }
        }
    }
    for (int sample = 0; sample < 256; ++sample) EXPECT_EQ(table[0][sample], 0);
}

TEST_F(Mixing, VoiceVolumeGoesThroughTheTable) {
    // 400 bytes outlast the 300 samples rendered, so the zeros from 100 to 199 come from the
    // volume and not from the sample ending.
    loadSamples(1, std::vector<uint8_t>(400, 192));
    setVoiceVolume(1, 32);
    playSound(1, 1, 22050, 0);
    at(100);
    setVoiceVolume(1, 0);
    at(200);
    setVoiceVolume(1, 99); // beyond the top: full volume
    const std::vector<int16_t> out = renderNext(300);
    EXPECT_EQ(out[0], volumeTable()[32][192]);
    EXPECT_EQ(out[99], volumeTable()[32][192]);
    EXPECT_EQ(out[100], 0);
    EXPECT_EQ(out[199], 0);
    EXPECT_EQ(out[200], fullVolume(192));
}

TEST_F(Mixing, VolumeOutlivesPlays) {
    loadSamples(1, std::vector<uint8_t>(50, 255));
    // Set before the voice has played anything; the play that follows must not bring back the
    // default volume.
    setVoiceVolume(5, 20);
    playSound(1, 5, 22050, 0);
    EXPECT_EQ(renderNext(1)[0], volumeTable()[20][255]);
}

TEST_F(Mixing, WithoutTheVolumeTableVoicesPlayAtFullVolume) {
    // Installs again with the first argument false, after which volume 10 must have no effect on
    // the output.
    ASSERT_EQ(installSound(false, 32, 22050, 0x220, 5, 1), 0);
    loadSamples(1, std::vector<uint8_t>(50, 255));
    setVoiceVolume(1, 10);
    playSound(1, 1, 22050, 0);
    EXPECT_EQ(renderNext(1)[0], fullVolume(255));
}

TEST_F(Mixing, VoicesAddUpAndSaturate) {
    loadSamples(1, std::vector<uint8_t>(50, 255));
    loadSamples(2, std::vector<uint8_t>(50, 0));
    // Three voices give 3 * 8128 = 24384, still below 32767, so the plain sum can be checked
    // before saturation sets in.
    for (int voice = 1; voice <= 3; ++voice) playSound(1, voice, 22050, 0);
    EXPECT_EQ(renderNext(1)[0], 3 * fullVolume(255));
    // 32 * 8128 = 260096 fits the 32-bit mix and is cut to 32767 only on output. These plays also
    // replace the ones already running on voices 1 to 3.
    for (int voice = 1; voice <= 32; ++voice) playSound(1, voice, 22050, 0);
    EXPECT_EQ(renderNext(1)[0], 32767);
    for (int voice = 1; voice <= 32; ++voice) playSound(2, voice, 22050, 0);
    EXPECT_EQ(renderNext(1)[0], -32768);
}

// The voice's 16.16 position runs on across the end of the sample.
TEST_F(Mixing, LoopsAreSeamless) {
    const std::vector<uint8_t> samples = rampBytes(37);
    loadSamples(1, samples);
    playSound(1, 1, 30011, 1);
    const std::vector<int16_t> out = renderNext(3000);
    const uint64_t step = frequencyStep(30011);
    const uint64_t end = uint64_t{37} << 16;
    // Works out each position from k alone, so an error made at any loop point would show in the
    // samples after it. The step is 89197, about 1.36 bytes: sample 28 lands 72684 past the end,
    // which is byte 1, where a restart from zero would give byte 0.
    for (uint64_t k = 0; k < out.size(); ++k)
        ASSERT_EQ(out[k], fullVolume(samples[(k * step % end) >> 16])) << k;
    EXPECT_TRUE(voicePlaying(1));
}

TEST_F(Mixing, OneShotsEndAfterTheirLastSample) {
    const std::vector<uint8_t> samples = rampBytes(37);
    loadSamples(1, samples);
    playSound(1, 1, 11025, 0); // every sample twice
    EXPECT_TRUE(voicePlaying(1));
    // At half a byte per output sample 37 bytes last 74 samples; rendering 100 takes the voice
    // past its end, where it stops and adds nothing more.
    const std::vector<int16_t> out = renderNext(100);
    for (int k = 0; k < 74; ++k) ASSERT_EQ(out[k], fullVolume(samples[k / 2])) << k;
    for (int k = 74; k < 100; ++k) ASSERT_EQ(out[k], 0) << k;
    EXPECT_FALSE(voicePlaying(1));
}

// The sample at the command's stamp is still where the old rate brought the voice; the step
// from there on is the new one.
TEST_F(Mixing, FrequencyChangesFromTheNextSample) {
    const std::vector<uint8_t> samples = rampBytes(256);
    loadSamples(1, samples);
    playSound(1, 1, 22050, 0);
    at(100);
    setVoiceFrequency(1, 44100);
    const std::vector<int16_t> out = renderNext(150);
    EXPECT_EQ(out[99], fullVolume(99));
    EXPECT_EQ(out[100], fullVolume(100));
    EXPECT_EQ(out[101], fullVolume(102));
    // Ten samples after the change at two bytes each: 100 + 10 * 2 = 120.
    EXPECT_EQ(out[110], fullVolume(120));
}

TEST_F(Mixing, PlayReplacesWhatTheVoicePlayed) {
    loadSamples(1, std::vector<uint8_t>(1000, 200));
    loadSamples(2, std::vector<uint8_t>(1000, 60));
    playSound(1, 7, 22050, 1);
    at(50);
    playSound(2, 7, 22050, 1);
    at(80);
    stopVoice(7);
    const std::vector<int16_t> out = renderNext(100);
    // Bytes 200 and 60 lie on opposite sides of 128, so the sign alone tells the two sounds apart.
    // Both the play at 50 and the stop at 80 act on the stamped sample itself.
    EXPECT_EQ(out[49], fullVolume(200));
    EXPECT_EQ(out[50], fullVolume(60));
    EXPECT_EQ(out[79], fullVolume(60));
    EXPECT_EQ(out[80], 0);
    EXPECT_FALSE(voicePlaying(7));
}

// A play answers at once, before the renderer has reached its stamp.
TEST_F(Mixing, VoicePlayingAnswersForCommandsNotYetRendered) {
    loadSamples(1, std::vector<uint8_t>(10, 200));
    at(1000);
    playSound(1, 3, 22050, 0);
    EXPECT_TRUE(voicePlaying(3));
    renderNext(500);
    EXPECT_TRUE(voicePlaying(3));
    // Play and stop are both stamped 1000 while the renderer stands at 500, so the answer must
    // follow the commands issued, not the mixer's state.
    stopVoice(3);
    EXPECT_FALSE(voicePlaying(3));
    playSound(2, 4, 22050, 1); // slot 2 is empty: nothing to play
    EXPECT_FALSE(voicePlaying(4));
}

TEST_F(Mixing, VoicesOutsideTheInstalledRangeDoNothing) {
    ASSERT_EQ(installSound(true, 16, 22050, 0x220, 5, 1), 0);
    loadSamples(1, std::vector<uint8_t>(10, 200));
    playSound(1, 17, 22050, 1);
    playSound(1, 0, 22050, 1);
    EXPECT_FALSE(voicePlaying(17));
    // Silence here shows that neither call started some other voice instead.
    EXPECT_EQ(renderNext(1)[0], 0);
    playSound(18, 1, 22050, 1);
    EXPECT_EQ(lastStatus(), Status::BadSoundSlot);
}

// A load gives the slot a new buffer; a voice still playing the old one keeps it.
TEST_F(Mixing, ReloadingASlotLeavesPlayingVoicesAlone) {
    loadSamples(1, std::vector<uint8_t>(64, 200));
    playSound(1, 1, 22050, 1);
    loadSamples(1, std::vector<uint8_t>(64, 30));
    waitRetrace(); // lets the pass free whatever it can
    // The looping voice still reads the first load's bytes, so that buffer must survive both the
    // reload and the pass.
    EXPECT_EQ(renderNext(1)[0], fullVolume(200));
    playSound(1, 2, 22050, 1);
    // Leaves voice 2 as the only one sounding; it was started after the reload and so plays the
    // new bytes.
    stopVoice(1);
    waitRetrace();
    EXPECT_EQ(renderNext(1)[0], fullVolume(30));
    EXPECT_EQ(*slotSamples(1), std::vector<uint8_t>(64, 30));
}

} // namespace
} // namespace kit::sound::testing
