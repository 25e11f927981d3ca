// Key-to-sound latency of the live piano in the SDL build with the default audio buffer: a
// key event enters SDL's queue at a random moment of a pass, the next pass reads it, the
// recording dialog's piano plays the note, and the time is taken when the note's first sample
// leaves the audio device.
//
// Method: a watcher thread stamps every audio callback (the moment the renderer's sample
// count moves on). The note's first sample is the command's stamp (pass * 315 + latency), or
// the renderer's position if that was already past; the callback that rendered it, plus one
// buffer for the device to finish the buffer it is playing, gives the moment it is heard.
// Run with SDL_AUDIODRIVER=dummy (the default here), whose callbacks keep the device's pace.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "kit/kit.h"
#include "kit/port/port.h"
#include "kit/sdl/audio_device.h"
#include "kit/sdl/pass_clock.h"
#include "kit/sdl/queued_keys.h"
#include "kit/sound/audio_output.h"
#include "music/shell/main_loop.h"
#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace {

constexpr int Trials = 40;

struct Callback {
    int64_t time;
    uint64_t rendered; // samples rendered once this callback had run
};

std::mutex callbackLock;
std::vector<Callback> callbacks;
std::atomic<bool> watching{false};

struct Played {
    uint64_t pass;
    uint64_t renderedAtIssue;
    int64_t issued; // when the piano called the mixer
};
std::vector<Played> played;

void watchCallbacks() {
    uint64_t last = kit::sound::renderedSamples();
    while (watching.load(std::memory_order_acquire)) {
        const uint64_t now = kit::sound::renderedSamples();
        if (now != last) {
            const std::lock_guard<std::mutex> guard(callbackLock);
            callbacks.push_back({kit::sdl::monotonicNow(), now});
            last = now;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}

// The time the sample is heard: its callback's moment, plus one buffer, plus its place in
// the buffer.
double heardAt(uint64_t sample, int buffer) {
    const std::lock_guard<std::mutex> guard(callbackLock);
    for (size_t i = 1; i < callbacks.size(); ++i) {
        if (callbacks[i].rendered <= sample) continue;
        const uint64_t first = callbacks[i - 1].rendered;
        return double(callbacks[i].time) +
               (double(buffer) + double(sample - first)) * 1e9 / kit::MixRate;
    }
    return -1;
}

void PianoKeyToSound(benchmark::State& state) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    kit::port::Options options; // the default audio buffer
    std::string error;
    if (!kit::port::apply(options, error) || kit::init(23, 17, 0) != 0 ||
        kit::installSound(true, kit::Voices, kit::MixRate, 0x220, 5, 1) != 0 ||
        !kit::sdl::audioDeviceOpen()) {
        state.SkipWithError("no SDL window or audio device");
        return;
    }
    const std::filesystem::path sample = std::filesystem::temp_directory_path() / "latency.raw";
    std::ofstream(sample, std::ios::binary) << std::string(2000, char(200));
    kit::loadRaw(1, sample.string(), 0, 2000);

    auto editor = std::make_unique<music::Editor>();
    editor->pitchTable = music::buildPitchTable();
    editor->shell.dialogState = music::RecordSetupDialog;
    editor->playback.sound.playSound = [](int slot, int voice, int frequency, int loop) {
        played.push_back(
            {kit::passCount(), kit::sound::renderedSamples(), kit::sdl::monotonicNow()});
        kit::playSound(slot, voice, frequency, loop);
    };

    watching = true;
    std::thread watcher(watchCallbacks);
    const kit::input::Key& pianoKey = *kit::input::findKey("q");
    std::vector<int64_t> pressed;
    std::atomic<bool> typing{true};
    std::thread typist([&] {
        std::mt19937 random(17);
        std::uniform_int_distribution<int> offset(0, 14285);
        for (int trial = 0; trial < Trials; ++trial) {
            std::this_thread::sleep_for(std::chrono::microseconds(200000 + offset(random)));
            pressed.push_back(kit::sdl::monotonicNow());
            kit::sdl::queueKeyEvent(pianoKey, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            kit::sdl::queueKeyEvent(pianoKey, false);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        typing = false;
    });
    for (auto _ : state) {
        while (typing.load()) music::runPass(*editor);
    }
    typist.join();
    watching = false;
    watcher.join();

    const int buffer = kit::sdl::audioBufferSamples();
    std::vector<double> latencies;
    double waited = 0; // key event to the pass that read it

    for (size_t trial = 0; trial < std::min(pressed.size(), played.size()); ++trial) {
        const Played& note = played[trial];
        const uint64_t stamp =
            note.pass * kit::SamplesPerPass + uint64_t(kit::sound::latencySamples());
        const double heard = heardAt(std::max(stamp, note.renderedAtIssue), buffer);
        if (heard <= 0) continue;
        latencies.push_back((heard - double(pressed[trial])) / 1e6);
        waited += double(note.issued - pressed[trial]) / 1e6;
    }
    kit::close();
    std::filesystem::remove(sample);
    if (latencies.size() != size_t(Trials) || played.size() != size_t(Trials)) {
        state.SkipWithError("a key press went unheard or played twice");
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    double sum = 0;
    for (double ms : latencies) sum += ms;
    state.counters["buffer_samples"] = buffer;
    state.counters["mean_ms"] = sum / double(latencies.size());
    state.counters["mean_wait_ms"] = waited / double(latencies.size());
    state.counters["min_ms"] = latencies.front();
    state.counters["max_ms"] = latencies.back();
    state.counters["median_ms"] = latencies[latencies.size() / 2];
}

} // namespace

BENCHMARK(PianoKeyToSound)->Iterations(1)->Unit(benchmark::kMillisecond);
