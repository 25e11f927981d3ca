// The music store's heavy operations on full tracks: sorting, inserting, compiling, files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "music/store/cas_file.h"
#include "music/store/cxe_compiler.h"
#include "music/store/track_store.h"

namespace {

using music::MaxEvents;
using music::TrackEvent;
using music::TrackStore;

enum Shape { DistinctSorted, SortedChords, Reversed, Random };

std::vector<uint32_t> timesOf(Shape shape) {
    std::vector<uint32_t> times(MaxEvents);
    std::mt19937 random(1);
    for (int i = 0; i < MaxEvents; ++i) {
        switch (shape) {
        case DistinctSorted:
            times[size_t(i)] = uint32_t(i * 16);
            break;
        case SortedChords:
            times[size_t(i)] = uint32_t(i / 4 * 64);
            break; // four notes a time
        case Reversed:
            times[size_t(i)] = uint32_t((MaxEvents - i) * 16);
            break;
        case Random:
            times[size_t(i)] = random() % 500000;
            break;
        }
    }
    return times;
}

// Each pass sorts a fresh copy of the same track; the 64000-byte copy is part of the time.
void NormalizeFullTrack(benchmark::State& state) {
    const auto store = std::make_unique<TrackStore>();
    const std::vector<uint32_t> times = timesOf(Shape(state.range(0)));
    for (int i = 0; i < MaxEvents; ++i)
        music::writeEvent(*store, 1, i, TrackEvent{times[size_t(i)], music::PlayNote, 0, 0, 24, 0});
    store->tracks[1].eventCount = MaxEvents;
    const music::TrackPage original = store->tracks[1].page;
    for (auto _ : state) {
        store->tracks[1].page = original;
        music::NormalizeTrack(*store, 1);
        benchmark::DoNotOptimize(store->tracks[1].page.data());
    }
    state.SetItemsProcessed(state.iterations() * MaxEvents);
}
BENCHMARK(NormalizeFullTrack)
    ->ArgName("shape")
    ->Arg(DistinctSorted)
    ->Arg(SortedChords)
    ->Arg(Reversed)
    ->Arg(Random)
    ->Unit(benchmark::kMillisecond);

// Inserting into a track of 7999 events: at the front (every record moves) and at the end
// (every time is compared).
void InsertNearFull(benchmark::State& state) {
    const auto store = std::make_unique<TrackStore>();
    for (int i = 0; i < MaxEvents - 1; ++i)
        music::writeEvent(*store, 2, i, TrackEvent{uint32_t(i + 1), music::PlayNote, 0, 0, 24, 0});
    const uint32_t time = state.range(0) == 0 ? 0 : MaxEvents;
    for (auto _ : state) {
        store->tracks[2].eventCount = MaxEvents - 1;
        benchmark::DoNotOptimize(music::InsertEvent(*store, 2, time, music::PlayNote, 0, 0, 24, 0));
    }
}
BENCHMARK(InsertNearFull)->ArgName("atEnd")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 17 full tracks that still fit a CXE: one note per tick on every note track and a one-byte
// master command (8000 x (wait + 17 bytes) = 144000 bytes of bytecode).
std::unique_ptr<TrackStore> fullProject() {
    auto store = std::make_unique<TrackStore>();
    for (int track = 0; track < music::TrackCount; ++track) {
        for (int i = 0; i < MaxEvents; ++i) {
            const uint8_t slot = uint8_t(track - 1);
            music::writeEvent(*store, track, i,
                              track == music::MasterTrack
                                  ? TrackEvent{uint32_t(i), music::IncLoopVal}
                                  : TrackEvent{uint32_t(i), music::PlayNote, slot, slot, 24, 0});
        }
        store->tracks[size_t(track)].eventCount = MaxEvents;
    }
    for (int slot = 0; slot < music::SampleSlots; ++slot)
        store->sampleNames[size_t(slot)] = "SAMPLE" + std::to_string(slot) + ".WAV";
    return store;
}

void CompileFullProject(benchmark::State& state) {
    const auto store = fullProject();
    std::vector<uint8_t> file;
    for (auto _ : state) {
        if (!music::compileCxeBytes(*store, file)) state.SkipWithError("did not fit");
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(CompileFullProject)->Unit(benchmark::kMillisecond);

// Save and open of the same full project (1 088 275 bytes) in a scratch folder; the save
// waits for the disk (fsync) before it replaces the file.
struct ScratchFolder {
    std::filesystem::path home = std::filesystem::current_path();
    // One folder per process, so two runs at once never remove each other's files.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("velora-bench-store-" + std::to_string(::getpid()));
    ScratchFolder() {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
    }
};

void SaveFullProject(benchmark::State& state) {
    const ScratchFolder scratch;
    const auto store = fullProject();
    for (auto _ : state)
        if (!music::SaveProject(*store, "FULL.CAS").done()) state.SkipWithError("save failed");
    state.SetBytesProcessed(state.iterations() * int64_t(music::casBytes(*store).size()));
}
BENCHMARK(SaveFullProject)->Unit(benchmark::kMillisecond);

// Without samples (the names are cleared) so that no sound kit is needed.
void OpenFullProject(benchmark::State& state) {
    const ScratchFolder scratch;
    const auto saved = fullProject();
    saved->sampleNames = {};
    if (!music::SaveProject(*saved, "FULL.CAS").done()) state.SkipWithError("save failed");
    const auto store = std::make_unique<TrackStore>();
    for (auto _ : state)
        if (!music::OpenProject(*store, "FULL.CAS").done()) state.SkipWithError("open failed");
    state.SetBytesProcessed(state.iterations() * int64_t(music::casBytes(*saved).size()));
}
BENCHMARK(OpenFullProject)->Unit(benchmark::kMillisecond);

} // namespace
