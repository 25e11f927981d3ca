// The track view's heaviest work: an edit key over a selection of a whole track (8000
// events), and a headless main-loop pass with a full track selected and the music playing.
// Both must stay far under a frame (1/70 s = 14.3 ms). A time key that re-sorts a full track
// is measured beside them.
#include <benchmark/benchmark.h>

#include <memory>

#include "kit/kit.h"
#include "kit/port/port.h"
#include "music/edit/edit_keys.h"
#include "music/shell/main_loop.h"
#include "music/shell/screen.h"
#include "music/state/editor.h"

namespace {

void fillTrack(music::TrackStore& store, int track) {
    for (int i = 0; i < music::MaxEvents; ++i)
        music::writeEvent(store, track, i,
                          {uint32_t(i * 4), music::PlayNote, 0, uint8_t(track % 16), 24, 0});
    store.tracks[size_t(track)].eventCount = music::MaxEvents;
}

void selectWholeTrack(music::Editor& editor, int track) {
    editor.store.currentTrack = track;
    editor.trackView.views[size_t(track)] = {4000, 4000 + 8, 0};
    editor.trackView.views[size_t(track)].anchor = music::MaxEvents - 1;
    editor.trackView.views[size_t(track)].cursor = 0;
}

void noPreview(int, int, int, int) {}

// A piano key sets the note of all 8000 selected events (after the undo snapshot).
void BM_EditKeyOnWholeTrackSelection(benchmark::State& state) {
    auto editor = std::make_unique<music::Editor>();
    editor->pitchTable = music::buildPitchTable();
    editor->playback.sound.playSound = noPreview;
    fillTrack(editor->store, 1);
    selectWholeTrack(*editor, 1);
    const char keys[] = "zq/*[]-=`";
    size_t next = 0;
    for (auto _ : state) {
        editor->input.key = std::string(1, keys[next++ % (sizeof keys - 1)]);
        music::editingKeys(*editor);
        benchmark::DoNotOptimize(editor->store.tracks[1].page.data());
    }
}
BENCHMARK(BM_EditKeyOnWholeTrackSelection)->Unit(benchmark::kMicrosecond);

// A time key on the cursor event of a full track, which sorts the whole track again: the
// store's quicksort on a track already nearly in order, its worst case.
void BM_TimeKeyResortsFullTrack(benchmark::State& state) {
    auto editor = std::make_unique<music::Editor>();
    fillTrack(editor->store, 1);
    editor->store.currentTrack = 1;
    editor->trackView.views[1] = {4000, 4000, 4000};
    bool forward = true;
    for (auto _ : state) {
        editor->input.key = forward ? "8" : "7"; // 16 ticks: past four neighbours and back
        forward = !forward;
        music::editingKeys(*editor);
        benchmark::DoNotOptimize(editor->store.tracks[1].page.data());
    }
}
BENCHMARK(BM_TimeKeyResortsFullTrack)->Unit(benchmark::kMicrosecond);

// A pass of the main loop: a full current track selected from end to end, every other track
// full, playing, so every list row is drawn with the selection, the red row and the thumb.
void BM_MainLoopPassFullTrackSelectedPlaying(benchmark::State& state) {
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
    for (int track = 1; track < music::TrackCount; ++track) fillTrack(editor->store, track);
    music::drawBackgroundPage(*editor);
    selectWholeTrack(*editor, 1);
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
BENCHMARK(BM_MainLoopPassFullTrackSelectedPlaying)->Unit(benchmark::kMicrosecond);

} // namespace
