// A compiled project must sound like the project played in the editor: the player's render of
// the CXE file equals the sequencer's render, apart from whole passes at the start, as long as
// no wait is longer than 32 ticks (longer waits take one pass more by design).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "music/play/cxe_render.h"
#include "music/play/offline_render.h"
#include "music/play/render_test_support.h"
#include "music/store/cxe_compiler.h"

namespace music {
namespace {

std::vector<uint8_t> sawWav(int count) {
    std::vector<uint8_t> bytes = toneWav(count, 128);
    const size_t data = bytes.size() - size_t(count);
    for (int i = 0; i < count; ++i) bytes[data + size_t(i)] = uint8_t(64 + (i * 7) % 128);
    return bytes;
}

class CompiledRenderTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::initOffline(23, 17), 0) << kit::errorText();
        writeBytes(folder.path / "SAW.WAV", sawWav(20000));
        ASSERT_EQ(kit::loadWav(1, "SAW.WAV"), 0) << kit::errorText();
        store->sampleNames[0] = "SAW.WAV";
    }
    void TearDown() override { kit::close(); }

    void add(int track, TrackEvent event) {
        writeEvent(*store, track, store->tracks[size_t(track)].eventCount++, event);
    }

    ScratchFolder folder{"compiled"};
    std::unique_ptr<TrackStore> store = std::make_unique<TrackStore>();
    PitchTableType pitchTable = buildPitchTable();
};

TEST_F(CompiledRenderTest, PlayerRenderOfTheCompiledFileEqualsTheSequencerRender) {
    add(1, {0, PlayNote, 0, 0, 24, 0});
    add(1, {10, ChannelVolume, 0, 40, 0, 0});
    add(1, {20, PlayNote, 0, 1, 12, 1});
    add(1, {30, PitchBend, 1, 0x80, 0x3E, 0}); // 16000 Hz
    add(1, {45, StopChannel, 0, 0, 0, 0});
    add(2, {5, PlayNote, 0, 2, 30, 0});
    add(2, {60, ChannelVolume, 2, 10, 0, 0});
    add(MasterTrack, {40, SetAllVolume, 50, 0, 0, 0});
    add(MasterTrack, {70, StopMusic, 0, 0, 0, 0});

    std::vector<uint8_t> cxe;
    ASSERT_TRUE(compileCxeBytes(*store, cxe));
    writeBytes(folder.path / "SONG.CXE", cxe);

    Playback playback;
    ASSERT_EQ(renderSequencerToWav(playback, *store, pitchTable, 200, "editor.wav"), 0);
    const CxeRenderResult result = renderCxeToWav("SONG.CXE", "player.wav", 200);
    ASSERT_EQ(result.outcome, CxeRenderOutcome::Done) << result.detail;

    const std::vector<int16_t> editor = readWavSamples(folder.path / "editor.wav");
    const std::vector<int16_t> player = readWavSamples(folder.path / "player.wav");
    ASSERT_GT(editor.size(), size_t(60 * kit::SamplesPerPass));
    const long editorStart = firstAudibleSample(editor);
    const long playerStart = firstAudibleSample(player);
    ASSERT_GE(editorStart, 0);
    const long offset = playerStart - editorStart;
    ASSERT_GE(offset, 0);
    ASSERT_EQ(offset % kit::SamplesPerPass, 0) << "not whole passes";
    ASSERT_LE(offset, 2L * kit::SamplesPerPass);
    // Both stop their voices where the music stops; whichever render runs on is silent there.
    const size_t common = std::min(editor.size(), player.size() - size_t(offset));
    for (size_t i = 0; i < common; ++i)
        ASSERT_EQ(player[i + size_t(offset)], editor[i]) << "first difference at sample " << i;
    for (size_t i = common; i < editor.size(); ++i) ASSERT_EQ(editor[i], 0) << i;
    for (size_t i = common + size_t(offset); i < player.size(); ++i) ASSERT_EQ(player[i], 0) << i;
}

} // namespace
} // namespace music
