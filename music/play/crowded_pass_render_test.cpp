// Music whose passes issue more sound commands than the kit queues at once still sounds as
// written, in the editor's render and in the player's.
#include <gtest/gtest.h>

#include <memory>

#include "music/cxe/cxe_test_support.h"
#include "music/play/cxe_render.h"
#include "music/play/offline_render.h"
#include "music/play/render_test_support.h"
#include "music/store/cxe_compiler.h"
#include "music/store/cxe_file.h"

namespace music {
namespace {

// Starts of sound: audible samples after silence.
int onsets(const std::vector<int16_t>& samples) {
    int count = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i] != 0 && (i == 0 || samples[i - 1] == 0)) ++count;
    return count;
}

class CrowdedPassRender : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::initOffline(23, 17), 0) << kit::errorText();
        writeBytes(folder.path / "CLICK.WAV", toneWav(10, 255));
    }
    void TearDown() override { kit::close(); }

    void add(int track, TrackEvent event) {
        writeEvent(*store, track, store->tracks[size_t(track)].eventCount++, event);
    }

    ScratchFolder folder{"crowded"};
    std::unique_ptr<TrackStore> store = std::make_unique<TrackStore>();
};

// 256 volume changes for all voices at tick 0 are 4096 commands before the first note.
TEST_F(CrowdedPassRender, ANoteBehindManyVolumeChangesIsHeardInBothRenders) {
    ASSERT_EQ(kit::loadWav(1, "CLICK.WAV"), 0) << kit::errorText();
    store->sampleNames[0] = "CLICK.WAV";
    for (int i = 0; i < 256; ++i) add(MasterTrack, {0, SetAllVolume, 63, 0, 0, 0});
    add(MasterTrack, {60, StopMusic, 0, 0, 0, 0});
    add(1, {0, PlayNote, 0, 0, 24, 0});
    add(1, {20, PlayNote, 0, 0, 24, 0});

    Playback playback;
    ASSERT_EQ(renderSequencerToWav(playback, *store, buildPitchTable(), 100, "editor.wav"), 0);
    EXPECT_EQ(onsets(readWavSamples(folder.path / "editor.wav")), 2);

    std::vector<uint8_t> cxe;
    ASSERT_TRUE(compileCxeBytes(*store, cxe));
    writeBytes(folder.path / "SONG.CXE", cxe);
    const CxeRenderResult result = renderCxeToWav("SONG.CXE", "player.wav", 100);
    ASSERT_EQ(result.outcome, CxeRenderOutcome::Done) << result.detail;
    EXPECT_EQ(onsets(readWavSamples(folder.path / "player.wav")), 2);
}

// A loop of volume changes, then a note on the click replaced in the same pass by a note on
// an empty slot: silence.
TEST_F(CrowdedPassRender, TheLastPlayOfAPassWins) {
    const std::vector<uint8_t> code = {85, 241, 37, 88, 63, 36, 158, 2, 0, 0, 123, 2, 24, 20, 0};
    writeBytes(folder.path / "SONG.CXE", testing::cxeFileBytes({"CLICK.WAV"}, code));
    const CxeRenderResult result = renderCxeToWav("SONG.CXE", "player.wav", 100);
    ASSERT_EQ(result.outcome, CxeRenderOutcome::Done) << result.detail;
    const std::vector<int16_t> samples = readWavSamples(folder.path / "player.wav");
    ASSERT_GT(samples.size(), size_t(kit::SamplesPerPass));
    EXPECT_EQ(onsets(samples), 0);
}

} // namespace
} // namespace music
