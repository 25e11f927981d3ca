/*
 * Checks on which sample a sound command is heard and what a capture writes to disk. Without a
 * device each pass renders 315 samples, so a test can work out where a command must land and
 * compare the whole output. Latency is added when a command is issued and so has to be set before
 * it. The other tests cover rendering in pieces, replacing an old capture, and a device that takes
 * over the clock.
 */
#include "kit/sound/sound_test_support.h"

#include "kit/core/full_disk_test_support.h"

#include <sys/stat.h>

#include <algorithm>

namespace kit::sound::testing {
namespace {

// The top byte is widened to unsigned first, as shifting 128 or more left by 24 would not fit an
// int. `at + 3` must lie inside the vector.
uint32_t le32(const std::vector<uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
}

class CommandStamps : public SoundKit, public ::testing::WithParamInterface<int> {};

// A one-sample click issued in pass n is heard at exactly n * 315 + L.
TEST_P(CommandStamps, LandAtThePassSamplePlusLatency) {
    const int latency = GetParam();
    setLatencySamples(latency);
    loadSamples(1, {255});
    ASSERT_EQ(startCapture("out.wav"), 0);
    // Each click gets its own voice, so none replaces another. The latest, at 6 * 315 + 700 =
    // 2590, still fits in the 3150 samples of ten passes.
    const std::vector<int> clickPasses = {0, 1, 3, 6};
    const int passes = 10;
    for (int pass = 0; pass < passes; ++pass) {
        ASSERT_EQ(passCount(), static_cast<uint64_t>(pass));
        for (const int clickPass : clickPasses)
            if (pass == clickPass) playSound(1, pass + 1, 22050, 0);
        waitRetrace();
    }
    ASSERT_EQ(stopCapture(), 0);
    const std::vector<int16_t> samples = wavSamples(read("out.wav"));
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(passes * SamplesPerPass));
    // With a latency of 384 the click of pass 3 belongs at 3 * 315 + 384 = 1329. The rest must be
    // silent, so a stray or doubled click fails too.
    std::vector<int16_t> expected(samples.size(), 0);
    for (const int clickPass : clickPasses)
        expected[clickPass * SamplesPerPass + latency] = fullVolume(255);
    EXPECT_EQ(samples, expected);
}

// 314 is the last sample of the issuing pass; 384 and 700 fall one and two passes later.
INSTANTIATE_TEST_SUITE_P(Latencies, CommandStamps, ::testing::Values(0, 1, 314, 384, 700));

// The device asks for whatever buffer sizes it likes; every command still lands on its sample.
TEST(RenderSplit, OutputDoesNotDependOnHowRenderingIsSplit) {
    auto renderIn = [](int piece) {
        backend::addSubsystem(soundSubsystem());
        EXPECT_EQ(init(0, 4, 0), 0);
        EXPECT_EQ(installSound(true, 32, 22050, 0x220, 5, 1), 0);
        {
            // The block closes the stream, which flushes it before loadRaw() reads the file.
            std::ofstream out("split.raw", std::ios::binary);
            for (int i = 0; i < 300; ++i) out.put(static_cast<char>(i * 13));
        }
        EXPECT_EQ(loadRaw(1, "split.raw", 0, 300), 0);
        std::filesystem::remove("split.raw");
        // No pass ends in the loop below, so passCount() stays 0 and the latency alone becomes the
        // stamp: the second round lands at sample 7.
        const int stamps[] = {0, 7, 255, 256, 257, 600, 1023, 1500};
        for (int i = 0; i < 8; ++i) {
            setLatencySamples(stamps[i]);
            playSound(1, i + 1, 9000 + 1371 * i, i % 2);
            setVoiceVolume(1, 63 - 5 * i);
            setVoiceFrequency(2, 30000 - 999 * i);
        }
        std::vector<int16_t> out(2000);
        for (int done = 0; done < 2000; done += piece)
            render(out.data() + done, std::min(piece, 2000 - done));
        close();
        return out;
    };
    const std::vector<int16_t> whole = renderIn(2000);
    // Silence would match for every split, so the reference must hold some sound.
    EXPECT_NE(std::count(whole.begin(), whole.end(), 0), 2000);
    for (const int piece : {1, 3, 255, 317, 1024}) EXPECT_EQ(renderIn(piece), whole) << piece;
}

TEST_F(SoundKit, CaptureWritesWhatWasRendered) {
    loadSamples(1, {0, 50, 100, 150, 200, 250});
    playSound(1, 1, 17000, 1);
    ASSERT_EQ(startCapture("take.wav"), 0);
    EXPECT_TRUE(capturing());
    const std::vector<int16_t> rendered = renderPasses(2);
    ASSERT_EQ(rendered.size(), 2u * SamplesPerPass);
    ASSERT_EQ(stopCapture(), 0);
    EXPECT_FALSE(capturing());
    const std::vector<uint8_t> file = read("take.wav");
    ASSERT_EQ(file.size(), 44u + 2 * rendered.size());
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes: two passes give a file of 1304 and a size of
    // 1296.
    EXPECT_EQ(le32(file, 4), 36 + 2 * rendered.size());
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le32(file, 16), 16u);
    EXPECT_EQ(le32(file, 20), 1u | 1u << 16); // PCM, mono
    EXPECT_EQ(le32(file, 24), 22050u);
    EXPECT_EQ(le32(file, 28), 44100u);
    EXPECT_EQ(le32(file, 32), 2u | 16u << 16); // 2 bytes a frame, 16 bits
    EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data");
    EXPECT_EQ(le32(file, 40), 2 * rendered.size());
    EXPECT_EQ(wavSamples(file), rendered);
}

// A capture is written beside the target and renamed over it once complete: the old file
// stays whole while the capture runs, when the disk fills up and when the target is read-only.
TEST_F(SoundKit, CaptureReplacesTheOldFileOnlyWhenComplete) {
    write("take.wav", {'o', 'l', 'd'});
    loadSamples(1, {0, 50, 100, 150, 200, 250});
    playSound(1, 1, 17000, 1);
    ASSERT_EQ(startCapture("take.wav"), 0);
    for (int pass = 0; pass < 10; ++pass) waitRetrace();
    EXPECT_EQ(read("take.wav"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    {
        // Ten passes make 6300 bytes, more than the 4096 given here. The block ends `disk` before
        // the next capture, which must succeed.
        kit::testing::FullDisk disk(4096);
        for (int pass = 0; pass < 10; ++pass) waitRetrace();
        EXPECT_EQ(stopCapture(), static_cast<int>(Status::FileWriteError));
    }
    EXPECT_EQ(read("take.wav"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    ASSERT_EQ(startCapture("take.wav"), 0);
    for (int pass = 0; pass < 10; ++pass) waitRetrace();
    ASSERT_EQ(stopCapture(), 0);
    EXPECT_EQ(read("take.wav").size(), 44u + 10 * SamplesPerPass * 2);
    ::chmod("take.wav", 0444);
    // A rename needs write permission on the folder, not on the target, so a read-only file would
    // be replaced if startCapture() did not refuse it.
    EXPECT_EQ(startCapture("take.wav"), static_cast<int>(Status::FileWriteError));
    EXPECT_EQ(read("take.wav").size(), 44u + 10 * SamplesPerPass * 2);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) files += entry.exists();
    EXPECT_EQ(files, 2); // take.wav and samples.raw: no temporary left
}

TEST_F(SoundKit, CaptureThatCannotBeWrittenIsReported) {
    EXPECT_EQ(startCapture("no_such_folder/take.wav"), static_cast<int>(Status::FileWriteError));
    EXPECT_STREQ(errorText(), "General file writing error");
    EXPECT_FALSE(capturing());
}

int deviceStops = 0;
// closeSound() gets here through stopAttachedDevice(). Detaching is part of the stop, so
// deviceAttached() is false once close() returns.
void stopTestDevice() {
    ++deviceStops;
    detachDevice();
}

// While a device renders, the passes leave the clock to it; closing the kit closes it first.
TEST_F(SoundKit, AttachedDeviceOwnsTheRendering) {
    deviceStops = 0;
    attachDevice(stopTestDevice);
    EXPECT_TRUE(renderPasses(3).empty());
    waitRetrace();
    EXPECT_EQ(renderedSamples(), 0u);
    close();
    EXPECT_EQ(deviceStops, 1);
    EXPECT_FALSE(deviceAttached());
}

// waitRetrace() and renderPasses() advance the same clock: 945 samples after three passes, 1575
// after two more.
TEST_F(SoundKit, HeadlessPassesRenderTheirSamples) {
    waitRetrace(3);
    EXPECT_EQ(renderedSamples(), 3u * SamplesPerPass);
    EXPECT_EQ(renderPasses(2).size(), 2u * SamplesPerPass);
    EXPECT_EQ(renderedSamples(), 5u * SamplesPerPass);
}

} // namespace
} // namespace kit::sound::testing
