// One headless pass of the music editor's main loop, with every track full and the music
// playing: it must stay far under a frame (1/70 s = 14.3 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "kit/kit.h"
#include "kit/port/port.h"
#include "music/shell/editor.h"
#include "music/shell/main_loop.h"
#include "music/shell/registry.h"
#include "music/shell/screen.h"

namespace {

void fillTracks(music::TrackStore& store) {
    for (int track = 0; track < music::TrackCount; ++track) {
        for (int i = 0; i < music::MaxEvents; ++i) {
            // Master events are loop arithmetic that never jumps; note tracks play notes.
            const uint8_t kind = track == 0 ? uint8_t(music::IncLoopVal) : uint8_t(music::PlayNote);
            music::writeEvent(store, track, i,
                              {uint32_t(i * 4), kind, 0, uint8_t(track % 16), 24, 0});
        }
        store.tracks[track].eventCount = music::MaxEvents;
    }
}

void BM_MainLoopPassFullTracksPlaying(benchmark::State& state) {
    kit::port::Options options;
    options.headless = true;
    std::string error;
    if (!kit::port::apply(options, error) || kit::init(23, 17, 0) != 0) {
        state.SkipWithError("the headless kit did not start");
        return;
    }
    kit::installSound(true, kit::Voices, kit::MixRate, 0x220, 5, 1);
    auto editor = std::make_unique<music::Editor>();
    editor->pitchTable = music::buildPitchTable();
    music::registerEditorParts(*editor);
    fillTracks(editor->store);
    music::drawBackgroundPage(*editor);
    editor->playback.playing = true;
    for (auto _ : state) {
        if (!music::runPass(*editor)) break;
        // Keep the music inside the filled ticks.
        if (editor->playback.currentTick >= music::MaxEvents * 4 - 8) {
            editor->playback = music::Playback{};
            editor->playback.playing = true;
        }
    }
    kit::close();
}
BENCHMARK(BM_MainLoopPassFullTracksPlaying)->Unit(benchmark::kMicrosecond);

} // namespace
