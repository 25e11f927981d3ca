#include "tools/wav2kit/sample_conversion.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "kit/core/scratch_folder.h"
#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/sound/wav_file.h"
#include "music/cxe/pitch_table.h"
#include "music/play/offline_render.h"
#include "music/play/render_test_support.h"
#include "music/store/sample_slots.h"

namespace wav2kit {
namespace {

constexpr double Pi = 3.14159265358979323846;

// A sound file as a modder has it, written with libsndfile: a sine of `hertz` on the left
// channel at `level`, the right channel silent (so the mono mix halves it).
void writeSine(const char* path, int format, int rate, int channels, double secondsLong,
               double hertz, double level) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path, SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<sf_count_t>(rate * secondsLong);
    std::vector<float> samples(static_cast<size_t>(frames * channels), 0.0f);
    for (sf_count_t i = 0; i < frames; ++i)
        samples[size_t(i * channels)] = float(level * std::sin(2 * Pi * hertz * double(i) / rate));
    ASSERT_EQ(sf_writef_float(file, samples.data(), frames), frames);
    sf_close(file);
}

// Times the signal crosses its middle upward (128 for 8-bit unsigned).
int upwardCrossings(const std::vector<double>& signal) {
    int crossings = 0;
    for (size_t i = 1; i < signal.size(); ++i) crossings += signal[i - 1] < 0 && signal[i] >= 0;
    return crossings;
}

std::vector<double> centred(const std::vector<uint8_t>& samples) {
    std::vector<double> signal;
    for (uint8_t sample : samples) signal.push_back(sample - 128.0);
    return signal;
}

double peakOf(const std::vector<double>& signal) {
    double peak = 0;
    for (double value : signal) peak = std::max(peak, std::abs(value));
    return peak;
}

class SampleConversion : public ::testing::Test {
  protected:
    kit::testing::ScratchFolder folder{"wav2kit_test_files"};
};

TEST_F(SampleConversion, StereoSixteenBit48kHzBecomesKitMonoAtEachRate) {
    writeSine("MODERN.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, 1.0, 441, 0.5);
    for (const int rate : KitRates) {
        Conversion result;
        ASSERT_TRUE(convertSample("MODERN.WAV", {rate, false}, result)) << result.error;
        EXPECT_EQ(result.inputRate, 48000);
        EXPECT_EQ(result.inputChannels, 2);
        EXPECT_NEAR(double(result.samples.size()), rate, 2) << rate; // one second
        const std::vector<double> signal = centred(result.samples);
        EXPECT_NEAR(upwardCrossings(signal), 441, 2) << rate; // the pitch is kept
        EXPECT_NEAR(peakOf(signal), 127 * 0.25, 2) << rate;   // half of 0.5: the silent right
    }
    Conversion loud;
    ASSERT_TRUE(convertSample("MODERN.WAV", {22050, true}, loud));
    EXPECT_NEAR(peakOf(centred(loud.samples)), 127, 1);
}

TEST_F(SampleConversion, FlacAndOggAreReadToo) {
    writeSine("TUNE.FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, 0.5, 300, 0.8);
    writeSine("TUNE.OGG", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, 0.5, 300, 0.8);
    for (const char* name : {"TUNE.FLAC", "TUNE.OGG"}) {
        Conversion result;
        ASSERT_TRUE(convertSample(name, {11025, false}, result)) << name << result.error;
        EXPECT_NEAR(double(result.samples.size()), 11025 / 2.0, 2) << name;
        EXPECT_NEAR(upwardCrossings(centred(result.samples)), 150, 2) << name;
    }
}

// Down from 96 kHz and up from 4 kHz (where the resampler makes five samples of each frame):
// cut at the limit either way, at the pitch of the whole sound.
TEST_F(SampleConversion, LongSoundsStopAtTheKitsLimit) {
    for (const int rate : {96000, 4000}) {
        writeSine("LONG.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_24, rate, 1, 4.0, 100, 0.5);
        Conversion result;
        ASSERT_TRUE(convertSample("LONG.WAV", {22050, false}, result)) << rate;
        EXPECT_EQ(result.samples.size(), 65535u) << rate;
        EXPECT_EQ(result.fullLength, 4 * 22050) << rate;
        EXPECT_NEAR(upwardCrossings(centred(result.samples)), 100 * 65535 / 22050, 2) << rate;
    }
}

TEST_F(SampleConversion, FilesThatAreNoSoundAreRefused) {
    std::ofstream("NOTES.TXT") << "not a sound at all, just some text in a file";
    Conversion result;
    EXPECT_FALSE(convertSample("NOTES.TXT", {}, result));
    EXPECT_NE(result.error.find("cannot read it as a sound file"), std::string::npos);
    EXPECT_FALSE(convertSample("MISSING.WAV", {}, result));
    EXPECT_FALSE(result.error.empty());
}

// A FIFO would wait for a writer for ever, a folder or a device is no sound file: only regular
// files are read (standard input only under the name "-").
TEST_F(SampleConversion, OnlyRegularFilesAreRead) {
    writeSine("SINE.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.1, 440, 0.5);
    ASSERT_EQ(::mkfifo("PIPE.WAV", 0600), 0);
    std::filesystem::create_directory("FOLDER.WAV");
    std::filesystem::create_symlink("SINE.WAV", "LINK.WAV");
    for (const char* name : {"PIPE.WAV", "FOLDER.WAV", "/dev/zero"}) {
        SCOPED_TRACE(name);
        Conversion result;
        EXPECT_FALSE(convertSample(name, {}, result));
        EXPECT_EQ(result.error, "it is not a regular file");
    }
    Conversion result;
    EXPECT_TRUE(convertSample("LINK.WAV", {}, result)) << result.error; // a link to one is
    EXPECT_EQ(result.samples.size(), size_t(2205));
}

// The whole way: the converted file loads through the editor's Load WAV path (which refuses
// the original) and plays through the editor's sequencer at the pitch it was recorded at.
TEST_F(SampleConversion, OutputLoadsAndPlaysInTheEditor) {
    writeSine("MODERN.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, 1.0, 441, 0.9);
    Conversion result;
    ASSERT_TRUE(convertSample("MODERN.WAV", {22050, true}, result));
    const std::vector<uint8_t> file = kit::sound::playableWavBytes(result.samples, 22050);
    ASSERT_EQ(kit::writeFile("KIT.WAV", file.data(), file.size()), 0);

    ASSERT_EQ(kit::initOffline(23, 17), 0) << kit::errorText();
    auto store = std::make_unique<music::TrackStore>();
    EXPECT_FALSE(music::LoadSampleForTrack(*store, 1, "MODERN.WAV"));
    ASSERT_TRUE(music::LoadSampleForTrack(*store, 1, "KIT.WAV")) << kit::errorText();
    EXPECT_EQ(store->sampleNames[0], "KIT.WAV");
    // One note 24 (the sample's own rate) on track 1, sound 1, voice 1.
    music::writeEvent(*store, 1, 0, music::TrackEvent{0, music::PlayNote, 0, 0, 24, 0});
    store->tracks[1].eventCount = 1;
    music::Playback playback;
    const music::PitchTableType pitchTable = music::buildPitchTable();
    ASSERT_EQ(music::renderSequencerToWav(playback, *store, pitchTable, 35, "PLAYED.WAV"), 0);
    kit::close();

    std::vector<double> signal;
    for (int16_t sample : music::readWavSamples(folder.path / "PLAYED.WAV"))
        signal.push_back(sample);
    ASSERT_EQ(signal.size(), size_t(35 * kit::SamplesPerPass)); // half a second
    EXPECT_GT(peakOf(signal), 1000);                            // heard
    // The pitch survives: 441 Hz over the part of the half second the sound was playing.
    const double secondsPlayed = double(signal.size() - kit::sound::latencySamples()) / 22050;
    EXPECT_NEAR(upwardCrossings(signal) / secondsPlayed, 441, 25);
}

} // namespace
} // namespace wav2kit
