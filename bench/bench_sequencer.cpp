// Cost of one sequencer tick over 17 full tracks (8000 events each), and of a CXE pass that
// runs into the instruction guard. The budget of a tick is one display frame (1/70 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "music/cxe/cxe_machine.h"
#include "music/play/sequencer.h"

namespace {

using namespace music;

// The mixer is left out: the figures are the sequencer's own work.
SoundCalls silentMixer() {
    SoundCalls calls;
    calls.playSound = [](int, int, int, int) {};
    calls.stopVoice = [](int) {};
    calls.setVoiceVolume = [](int, int) {};
    calls.setVoiceFrequency = [](int, int) {};
    calls.voicePlaying = [](int) { return false; };
    return calls;
}

// Every track full; event i of each track at time i * spacing (all at 0 with spacing 0).
std::unique_ptr<TrackStore> fullTracks(uint32_t spacing) {
    auto store = std::make_unique<TrackStore>();
    for (int track = 0; track < TrackCount; ++track) {
        for (int i = 0; i < MaxEvents; ++i) {
            const TrackEvent event =
                track == MasterTrack
                    ? TrackEvent{uint32_t(i) * spacing, IncLoopVal, 0, 0, 0, 0}
                    : TrackEvent{uint32_t(i) * spacing, PlayNote,        uint8_t(track - 1),
                                 uint8_t(track - 1),    uint8_t(i % 31), 0};
            writeEvent(*store, track, i, event);
        }
        store->tracks[size_t(track)].eventCount = MaxEvents;
    }
    return store;
}

void runTicks(benchmark::State& state, uint32_t spacing) {
    const auto store = fullTracks(spacing);
    const PitchTableType pitchTable = buildPitchTable();
    Playback playback;
    playback.sound = silentMixer();
    playback.playing = true;
    int64_t events = 0;
    for (auto _ : state) {
        const auto before = playback.playbackPosition;
        SequencerTick(playback, *store, pitchTable, false);
        for (int track = 0; track < TrackCount; ++track)
            events += playback.playbackPosition[size_t(track)] - before[size_t(track)];
        if (playback.playbackPosition[1] >= MaxEvents) RestartMusic(playback);
    }
    state.counters["events/tick"] = benchmark::Counter(double(events) / double(state.iterations()));
}

// The usual tick: each track fires the one event lying on it, or waits for a later one.
void BM_TickOneEventPerTrack(benchmark::State& state) {
    runTicks(state, 1);
}
BENCHMARK(BM_TickOneEventPerTrack);

void BM_TickAllWaiting(benchmark::State& state) {
    runTicks(state, 100);
}
BENCHMARK(BM_TickAllWaiting);

// The worst tick there can be: all 136000 events of the project on tick 0.
void BM_TickEveryEventAtOnce(benchmark::State& state) {
    runTicks(state, 0);
}
BENCHMARK(BM_TickEveryEventAtOnce)->Unit(benchmark::kMillisecond);

// A bytecode loop without a wait: the pass stops at the instruction guard.
void BM_CxePassAtInstructionGuard(benchmark::State& state) {
    std::vector<uint8_t> bytes(CxeStoreBytes);
    const uint8_t loop[] = {35, 190, 0, 0, 0};
    std::copy(std::begin(loop), std::end(loop), bytes.begin());
    CxeMachine machine;
    machine.sound = silentMixer();
    machine.pitchTable = buildPitchTable();
    for (int page = 0; page < CxePages; ++page)
        machine.store.pages[size_t(page)] = bytes.data() + size_t(page) * CxePageBytes;
    for (auto _ : state) benchmark::DoNotOptimize(CxeRunPass(machine));
}
BENCHMARK(BM_CxePassAtInstructionGuard)->Unit(benchmark::kMicrosecond);

} // namespace
