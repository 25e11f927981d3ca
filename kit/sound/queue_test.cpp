#include "kit/sound/command_ring.h"

#include "kit/sound/sound_test_support.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace kit::sound::testing {
namespace {

// One thread pushes a numbered stream through a small ring, the other takes it; every item
// must arrive once, in order, whatever the interleaving.
TEST(SpscRing, CarriesEveryItemInOrderBetweenThreads) {
    static SpscRing<uint32_t, 64> ring;
    constexpr uint32_t Count = 200000;
    std::thread producer([] {
        for (uint32_t next = 0; next < Count;)
            if (ring.push(next))
                ++next;
            else
                std::this_thread::yield();
    });
    uint32_t expected = 0;
    while (expected < Count) {
        if (const uint32_t* item = ring.front()) {
            ASSERT_EQ(*item, expected);
            ring.pop();
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
    EXPECT_EQ(ring.front(), nullptr);
}

TEST(SpscRing, BulkTransfersKeepOrder) {
    static SpscRing<int16_t, 128> ring;
    constexpr int Count = 100000;
    std::thread producer([] {
        int16_t block[50];
        for (int sent = 0; sent < Count;) {
            const int size = std::min(50, Count - sent);
            for (int i = 0; i < size; ++i) block[i] = static_cast<int16_t>(sent + i);
            int pushed = 0;
            while (pushed < size) {
                pushed += static_cast<int>(
                    ring.pushSome(block + pushed, static_cast<std::size_t>(size - pushed)));
                if (pushed < size) std::this_thread::yield();
            }
            sent += size;
        }
    });
    int received = 0;
    int16_t block[37];
    while (received < Count) {
        const std::size_t got = ring.popSome(block, std::size(block));
        for (std::size_t i = 0; i < got; ++i) ASSERT_EQ(block[i], static_cast<int16_t>(received++));
        if (got == 0) std::this_thread::yield();
    }
    producer.join();
}

TEST(SpscRing, FullRingRefusesAndKeepsWhatItHolds) {
    SpscRing<int, 4> ring;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ring.push(i));
    EXPECT_FALSE(ring.push(99));
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(ring.front(), nullptr);
        EXPECT_EQ(*ring.front(), i);
        ring.pop();
    }
    EXPECT_EQ(ring.front(), nullptr);
}

// A stand-in audio device: a thread calling render() like an audio callback.
std::atomic<bool> deviceRunning{false};
std::atomic<uint64_t> deviceFrames{0};
std::thread deviceThread;

void stopDevice() {
    deviceRunning.store(false);
    deviceThread.join();
    detachDevice();
}

void startDevice() {
    deviceFrames.store(0);
    deviceRunning.store(true);
    deviceThread = std::thread([] {
        int16_t buffer[256];
        while (deviceRunning.load()) {
            render(buffer, 256);
            deviceFrames.fetch_add(256);
            std::this_thread::yield();
        }
    });
    attachDevice(stopDevice);
}

// The main thread plays, stops, reloads slots and asks while the device thread renders; the
// sanitizers see every shared access. Once everything is stopped, the device goes silent.
TEST_F(SoundKit, MainThreadAndRendererRunConcurrently) {
    resetOutput();
    startDevice();
    for (int round = 0; round < 3000; ++round) {
        const int voice = round % 32 + 1;
        if (round % 50 == 0)
            loadSamples(1 + round / 50 % 2,
                        std::vector<uint8_t>(300 + round % 7, static_cast<uint8_t>(round)));
        playSound(1 + round % 2, voice, 8000 + round * 3, round % 3 == 0);
        setVoiceVolume(voice, round % 64);
        setVoiceFrequency(voice, 20000 - round);
        if (round % 5 == 0) stopVoice((round * 7) % 32 + 1);
        (void)voicePlaying(voice);
        if (round % 20 == 0) waitRetrace(); // frees buffers the renderer is done with
    }
    // Two full renders past the stamp of the last command, the renderer has taken it. The
    // stamp follows the pass count, which may lie ahead of a renderer slowed by a sanitizer.
    auto letRendererCatchUp = [] {
        const uint64_t stamp = kit::passCount() * kit::SamplesPerPass + latencySamples();
        const uint64_t target = std::max<uint64_t>(renderedSamples(), stamp) + 512;
        while (renderedSamples() < target) std::this_thread::yield();
    };
    letRendererCatchUp(); // the queue has room for the stops
    for (int voice = 1; voice <= 32; ++voice) stopVoice(voice);
    letRendererCatchUp();
    stopDevice();
    EXPECT_EQ(renderedSamples(), deviceFrames.load());
    for (int voice = 1; voice <= 32; ++voice) EXPECT_FALSE(voicePlaying(voice)) << voice;
    for (const int16_t sample : renderPasses(2)) ASSERT_EQ(sample, 0);
}

} // namespace
} // namespace kit::sound::testing
