/*
 * Renders short projects through the sequencer and reads the WAV back to check its length and
 * where sound begins. The fixture opens the kit offline, loads one tone and builds events in a
 * store, so note times in ticks can be compared with sample positions.
 */
#include "music/play/offline_render.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit/sound/audio_output.h"
#include "music/play/render_test_support.h"
#include "music/play/sequencer.h"

namespace music {
namespace {

class OfflineRenderTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::initOffline(23, 17), 0) << kit::errorText();
        writeBytes(folder.path / "TONE.WAV", toneWav(4000, 200));
        // Slot 1 is what a note with slot 0 plays, because the sequencer adds 1 to the stored slot
        // and voice.
        ASSERT_EQ(kit::loadWav(1, "TONE.WAV"), 0) << kit::errorText();
    }
    void TearDown() override { kit::close(); }

    void note(int track, uint32_t time, uint8_t slot, uint8_t voice) {
        Track& target = store->tracks[size_t(track)];
        // The old eventCount is the index of the new record, and raising it brings the record
        // within the sequencer's reach.
        writeEvent(*store, track, target.eventCount++,
                   TrackEvent{time, PlayNote, slot, voice, 24, 0});
    }

    ScratchFolder folder{"render"};
    std::unique_ptr<TrackStore> store = std::make_unique<TrackStore>();
    Playback playback;
    PitchTableType pitchTable = buildPitchTable();
};

TEST_F(OfflineRenderTest, NoteSoundsFromItsPassTimesSamplesPerPass) {
    note(1, 100, 0, 0);
    ASSERT_EQ(renderSequencerToWav(playback, *store, pitchTable, 150, "out.wav"), 0);
    const std::vector<int16_t> samples = readWavSamples(folder.path / "out.wav");
    ASSERT_EQ(samples.size(), size_t(150 * kit::SamplesPerPass));
    // One tick is one pass of 315 samples, so tick 100 starts at sample 31500, before the latency
    // is added.
    EXPECT_EQ(firstAudibleSample(samples),
              100L * kit::SamplesPerPass + kit::sound::latencySamples());
    EXPECT_GT(samples[size_t(100 * kit::SamplesPerPass + 10)], 0); // 200 lies above the midpoint
}

TEST_F(OfflineRenderTest, StopOfTheMusicEndsTheRender) {
    note(1, 0, 0, 0);
    Track& master = store->tracks[MasterTrack];
    writeEvent(*store, MasterTrack, master.eventCount++, TrackEvent{20, StopMusic, 0, 0, 0, 0});
    ASSERT_EQ(renderSequencerToWav(playback, *store, pitchTable, 1000, "out.wav"), 0);
    const std::vector<int16_t> samples = readWavSamples(folder.path / "out.wav");
    // Ticks 0 to 20 are 21 passes, the stopping one included: 21 * 315 = 6615 samples, far short
    // of the 1000 passes allowed.
    EXPECT_EQ(samples.size(), size_t(21 * kit::SamplesPerPass));
    EXPECT_EQ(firstAudibleSample(samples), 0);
    EXPECT_FALSE(playback.playing);
}

} // namespace
} // namespace music
