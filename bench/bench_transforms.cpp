// The Music menu's run transforms on a full track of 8000 events, undo snapshot and sort
// included: each must fit in one pass (1/70 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "music/edit/track_transforms.h"
#include "music/store/track_store.h"

namespace {

using music::MaxEvents;
using music::TrackEvent;
using music::TrackStore;

// A recorded-looking track: chords of four notes at uneven times with volume and pitch-bend
// events between them, in time order.
std::unique_ptr<TrackStore> fullTrack() {
    auto store = std::make_unique<TrackStore>();
    std::mt19937 random(7);
    uint32_t time = 0;
    for (int i = 0; i < MaxEvents; ++i) {
        if (i % 4 == 0) time += 20 + random() % 90;
        const uint8_t kind = i % 16 == 15   ? music::ChannelVolume
                             : i % 16 == 11 ? music::PitchBend
                                            : music::PlayNote;
        music::writeEvent(*store, 1, i,
                          TrackEvent{time + uint32_t(random() % 5), kind, uint8_t(i % 16),
                                     uint8_t(i % 4), uint8_t(random() % 31), 0});
    }
    store->tracks[1].eventCount = MaxEvents;
    music::NormalizeTrack(*store, 1);
    return store;
}

// Each iteration starts again from the same track; restoring the 64000-byte page is timed too.
template <typename Transform> void runOnFullTrack(benchmark::State& state, Transform transform) {
    const auto store = fullTrack();
    const music::TrackPage original = store->tracks[1].page;
    for (auto _ : state) {
        store->tracks[1].page = original;
        transform(*store);
        benchmark::DoNotOptimize(store->tracks[1].page.data());
    }
    state.SetItemsProcessed(state.iterations() * MaxEvents);
}

void QuantizeFullTrack(benchmark::State& state) {
    const int precision = int(state.range(0));
    runOnFullTrack(
        state, [&](TrackStore& store) { music::Quantize(store, 1, precision, 0, MaxEvents - 1); });
}
BENCHMARK(QuantizeFullTrack)
    ->ArgName("precision")
    ->Arg(0)
    ->Arg(4)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond);

void TransposeFullTrack(benchmark::State& state) {
    runOnFullTrack(state,
                   [](TrackStore& store) { music::TransposeNotes(store, 1, 7, MaxEvents - 1, 0); });
}
BENCHMARK(TransposeFullTrack)->Unit(benchmark::kMillisecond);

// The whole track moved later, and its second half moved to the start (interleaving it).
void MoveBlockFullTrack(benchmark::State& state) {
    const int first = int(state.range(0));
    runOnFullTrack(state, [&](TrackStore& store) {
        music::MoveBlock(store, 1, "00010:000", first, MaxEvents - 1);
    });
}
BENCHMARK(MoveBlockFullTrack)
    ->ArgName("first")
    ->Arg(0)
    ->Arg(MaxEvents / 2)
    ->Unit(benchmark::kMillisecond);

} // namespace
