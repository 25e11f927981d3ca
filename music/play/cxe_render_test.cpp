/*
 * Renders small CXE songs offline into a WAV, then checks the pass count, where the notes start
 * and the outcome given for each failure. The fixture opens the kit and writes the tone into a
 * scratch folder that is the current directory, so the bare file names given to the renderer
 * resolve there.
 */
#include "music/play/cxe_render.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kit/sound/audio_output.h"
#include "music/cxe/cxe_test_support.h"
#include "music/play/offline_render.h"
#include "music/play/render_test_support.h"
#include "music/store/cxe_file.h"

namespace music {
namespace {

std::vector<uint8_t> cxeWithTone(const std::vector<uint8_t>& code) {
    return testing::cxeFileBytes({"TONE.WAV"}, code);
}

class CxeRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::initOffline(0, 17), 0) << kit::errorText();
        writeBytes(folder.path / "TONE.WAV", toneWav(100, 200));
    }
    // GoogleTest calls this even after a failed SetUp, and members are destroyed only afterwards,
    // so the kit closes before the folder goes.
    void TearDown() override { kit::close(); }

    ScratchFolder folder{"cxe_render"};
};

TEST_F(CxeRenderTest, NotesSoundAtTheirPassesUntilTheEnd) {
    // The third note is played in the pass whose end byte silences it again.
    writeBytes(folder.path / "SONG.CXE", cxeWithTone({37, 20, 37, 106, 9, 37}));
    const CxeRenderResult result = renderCxeToWav("SONG.CXE", "out.wav", 1000);
    ASSERT_EQ(result.outcome, CxeRenderOutcome::Done);
    EXPECT_TRUE(result.musicEnded);
    EXPECT_EQ(result.passes, 30);
    const std::vector<int16_t> samples = readWavSamples(folder.path / "out.wav");
    ASSERT_EQ(samples.size(), size_t(30 * kit::SamplesPerPass));
    const long latency = kit::sound::latencySamples();
    EXPECT_EQ(firstAudibleSample(samples), latency);
    // The search resumes 100 samples after the first onset, past the whole first tone, so the next
    // nonzero sample belongs to the second note, at 20 * 315 = 6300 plus the latency.
    const std::vector<int16_t> second(samples.begin() + 100 + latency, samples.end());
    EXPECT_EQ(firstAudibleSample(second) + 100 + latency, 20L * kit::SamplesPerPass + latency);
}

TEST_F(CxeRenderTest, MaxPassesStopsMusicThatRepeats) {
    writeBytes(folder.path / "LOOP.CXE", cxeWithTone({37, 10, 34}));
    const CxeRenderResult result = renderCxeToWav("LOOP.CXE", "out.wav", 50);
    EXPECT_EQ(result.outcome, CxeRenderOutcome::Done);
    EXPECT_FALSE(result.musicEnded);
    EXPECT_EQ(readWavSamples(folder.path / "out.wav").size(), size_t(50 * kit::SamplesPerPass));
}

TEST_F(CxeRenderTest, FailuresAreReported) {
    writeBytes(folder.path / "HEADER.CXE", cxeWithTone({}));
    std::vector<uint8_t> missing = cxeWithTone({37});
    // Both names have eight characters, so the sample name is replaced in place and the file keeps
    // its layout.
    std::memcpy(missing.data() + 8 + 12, "GONE.WAV", 8);
    writeBytes(folder.path / "MISSING.CXE", missing);
    writeBytes(folder.path / "SONG.CXE", cxeWithTone({37}));

    EXPECT_EQ(renderCxeToWav("NOSUCH.CXE", "out.wav", 10).outcome, CxeRenderOutcome::Unreadable);
    EXPECT_EQ(renderCxeToWav("HEADER.CXE", "out.wav", 10).outcome, CxeRenderOutcome::Invalid);
    const CxeRenderResult sample = renderCxeToWav("MISSING.CXE", "out.wav", 10);
    EXPECT_EQ(sample.outcome, CxeRenderOutcome::SampleFailed);
    EXPECT_FALSE(sample.detail.empty());
    // The song itself is loadable here; the parent folder that does not exist makes the call fail.
    EXPECT_EQ(renderCxeToWav("SONG.CXE", "no/such/folder/out.wav", 10).outcome,
              CxeRenderOutcome::WriteFailed);
}

} // namespace
} // namespace music
