// Cost of the mixer: one second of output with all 32 voices playing looped samples.
// "realtime" is the part of a second the mixing takes (0.01 = 1 % of one core).
#include "kit/core/backend.h"
#include "kit/kit.h"
#include "kit/sound/audio_output.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The kit opened headless with four 60000-byte looped samples playing on all 32 voices at
// rates across the editors' pitch range.
void startMixer() {
    kit::backend::addSubsystem(kit::sound::soundSubsystem());
    kit::init(0, 4, 0);
    kit::installSound(true, kit::Voices, kit::MixRate, 0x220, 5, 1);
    std::vector<uint8_t> samples(64000);
    uint32_t noise = 12345;
    for (uint8_t& sample : samples)
        sample = static_cast<uint8_t>((noise = noise * 1103515245 + 12345) >> 24);
    if (std::FILE* file = std::fopen("bench_mixer.raw", "wb")) {
        std::fwrite(samples.data(), 1, samples.size(), file);
        std::fclose(file);
    }
    for (int slot = 1; slot <= 4; ++slot) kit::loadRaw(slot, "bench_mixer.raw", slot * 100, 60000);
    std::remove("bench_mixer.raw");
    for (int voice = 1; voice <= kit::Voices; ++voice) {
        kit::setVoiceVolume(voice, 20 + voice);
        kit::playSound(voice % 4 + 1, voice, 5513 + voice * 800, 1);
    }
}

// Each iteration renders one second, so the wall time per iteration is the fraction of real
// time the mixing takes.
void reportRealtime(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["realtime"] = spent.count() / static_cast<double>(state.iterations());
}

void BM_MixOneSecond(benchmark::State& state) {
    startMixer();
    std::vector<int16_t> out(kit::MixRate);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        kit::sound::render(out.data(), kit::MixRate);
        benchmark::DoNotOptimize(out.data());
    }
    reportRealtime(state, start);
    kit::close();
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

// As the editors run it: 70 passes, each changing every voice's volume and pitch (so every
// pass's mixing is split at the command stamps), each pass rendering its 315 samples.
void BM_MixOneSecondWithCommands(benchmark::State& state) {
    startMixer();
    kit::sound::setLatencySamples(100);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int p = 0; p < 70; ++p) {
            const int pass = static_cast<int>(kit::passCount());
            for (int voice = 1; voice <= kit::Voices; ++voice) {
                kit::setVoiceVolume(voice, (pass + voice) % 64);
                kit::setVoiceFrequency(voice, 5513 + (pass * 37 + voice * 800) % 25000);
            }
            kit::waitRetrace();
        }
    }
    reportRealtime(state, start);
    kit::close();
}
BENCHMARK(BM_MixOneSecondWithCommands)->Unit(benchmark::kMillisecond);

} // namespace
