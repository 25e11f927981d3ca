// cas2mid and mid2cas on a large project: 16 tracks of 1000 notes, a note every 30 s, at tick
// signature 128. (A full project of 16 x 8000 notes takes about 1.3 s and 0.7 s in a release
// build; tick signature 1, whose tempo needs a correction every 585 passes, about 20 times
// longer, as libsmf looks each event's tempo up one by one. libsmf grows the file it writes
// one event at a time, which the sanitizers' allocator makes quadratic: the sizes here keep
// the sanitizer build's run of every benchmark short.)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "music/store/track_store.h"
#include "tools/midi/midi_to_project.h"
#include "tools/midi/project_to_midi.h"
#include "tools/midi/smf_file.h"

namespace {

constexpr int NotesPerTrack = 1000;

std::unique_ptr<music::TrackStore> largeProject() {
    auto store = std::make_unique<music::TrackStore>();
    store->tickSignature = 128;
    for (int track = 1; track < music::TrackCount; ++track) {
        for (int index = 0; index < NotesPerTrack; ++index)
            music::writeEvent(*store, track, index,
                              {uint32_t(index * 2097 + track), music::PlayNote, 0,
                               uint8_t(track - 1), uint8_t(index * 5 % 31), 0});
        store->tracks[size_t(track)].eventCount = NotesPerTrack;
    }
    return store;
}

void ProjectToMidiFile(benchmark::State& state) {
    const auto store = largeProject();
    for (auto _ : state) {
        midi::Losses losses;
        std::vector<uint8_t> bytes;
        std::string error;
        if (!midi::writeMidiBytes(midi::midiFromProject(*store, losses), bytes, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * 16 * NotesPerTrack);
}
BENCHMARK(ProjectToMidiFile)->Unit(benchmark::kMillisecond);

void MidiFileToProject(benchmark::State& state) {
    const auto store = largeProject();
    midi::Losses losses;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!midi::writeMidiBytes(midi::midiFromProject(*store, losses), bytes, error))
        state.SkipWithError(error.c_str());
    const auto result = std::make_unique<music::TrackStore>();
    for (auto _ : state) {
        midi::MidiSong song;
        if (!midi::readMidiBytes(bytes, song, error)) state.SkipWithError(error.c_str());
        midi::projectFromMidi(song, {}, *result, losses);
        benchmark::DoNotOptimize(result->tracks[1].page.data());
    }
    state.SetItemsProcessed(state.iterations() * 16 * NotesPerTrack);
}
BENCHMARK(MidiFileToProject)->Unit(benchmark::kMillisecond);

} // namespace
