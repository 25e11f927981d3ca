// The pass that takes a recovery copy of unsaved work: the files a save would write, taken in
// memory, and compared with the copy before it (the writing is on a thread of its own). It
// must stay under a tenth of a frame (1/70 s: 1.43 ms). The level editor on the starter data,
// and the music editor with all 17 tracks full.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/starter_level_editor.h"
#include "level/shell/recovery.h"
#include "music/shell/recovery.h"
#include "music/state/editor.h"
#include "music/store/track_store.h"

namespace {

void BM_LevelRecoveryCopy(benchmark::State& state) {
    bench::StarterLevelEditor starter("bench_recovery_copy");
    if (!starter.open()) {
        state.SkipWithError(starter.error.c_str());
        return;
    }
    auto last = level::recoveryFiles(*starter.editor);
    for (auto _ : state) {
        auto files = level::recoveryFiles(*starter.editor);
        benchmark::DoNotOptimize(files == last);
        last = std::move(files);
    }
}
BENCHMARK(BM_LevelRecoveryCopy)->Unit(benchmark::kMicrosecond);

void BM_MusicRecoveryCopyOfFullTracks(benchmark::State& state) {
    const auto editor = std::make_unique<music::Editor>();
    for (int track = 0; track < music::TrackCount; ++track) {
        for (int i = 0; i < music::MaxEvents; ++i)
            music::writeEvent(editor->store, track, i,
                              music::TrackEvent{uint32_t(i * 16), music::PlayNote, 0, 0, 24, 0});
        editor->store.tracks[size_t(track)].eventCount = music::MaxEvents;
    }
    auto last = music::recoveryFiles(*editor);
    for (auto _ : state) {
        auto files = music::recoveryFiles(*editor);
        benchmark::DoNotOptimize(files == last);
        last = std::move(files);
    }
}
BENCHMARK(BM_MusicRecoveryCopyOfFullTracks)->Unit(benchmark::kMicrosecond);

} // namespace
