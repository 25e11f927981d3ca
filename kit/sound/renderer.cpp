#include "kit/sound/renderer.h"

#include "kit/sound/audio_output.h"
#include "kit/sound/command_ring.h"

#include <algorithm>
#include <atomic>

namespace kit::sound {

namespace {

// Most passes issue a few commands per voice; this holds many seconds of them. A pass that
// issues more has the rest folded per voice before they reach the ring (voice_commands.cpp).
SpscRing<Command, 4096> commands;
// About three seconds of output, far more than one pass lets pile up between drains.
SpscRing<int16_t, 65536> captured;

// Owned by the rendering thread.
Mixer mixer;
uint64_t clock = 0;
uint32_t appliedSequence = 0;

// Published by the renderer for the main thread.
std::atomic<uint64_t> publishedClock{0};
std::atomic<uint64_t> publishedState{0}; // applied sequence << 32 | playing mask
std::atomic<bool> captureFeed{false};

int latency = 0;
void (*stopDevice)() = nullptr;

void applyDueCommands(uint64_t now) {
    while (const Command* command = commands.front()) {
        if (command->stamp > now) return;
        applyCommand(mixer, *command);
        appliedSequence = command->sequence;
        commands.pop();
    }
}

} // namespace

void render(int16_t* out, int frames) {
    if (frames <= 0) return;
    // Mixed in blocks so the accumulator lives on the stack.
    constexpr int Block = 256;
    int32_t mix[Block];
    int done = 0;
    while (done < frames) {
        const uint64_t now = clock + static_cast<uint64_t>(done);
        applyDueCommands(now);
        int span = std::min(frames - done, Block);
        if (const Command* next = commands.front()) {
            // Queued after applyDueCommands looked and already due: apply it first.
            if (next->stamp <= now) continue;
            span = static_cast<int>(
                std::min<uint64_t>(static_cast<uint64_t>(span), next->stamp - now));
        }
        std::fill(mix, mix + span, 0);
        mixVoices(mixer, mix, span);
        for (int i = 0; i < span; ++i) out[done + i] = saturate(mix[i]);
        done += span;
    }
    clock += static_cast<uint64_t>(frames);
    if (captureFeed.load(std::memory_order_acquire))
        captured.pushSome(out, static_cast<std::size_t>(frames));
    publishedState.store(static_cast<uint64_t>(appliedSequence) << 32 | playingMask(mixer),
                         std::memory_order_release);
    publishedClock.store(clock, std::memory_order_release);
}

uint64_t renderedSamples() {
    return publishedClock.load(std::memory_order_acquire);
}

void setLatencySamples(int samples) {
    latency = std::max(samples, 0);
}
int latencySamples() {
    return latency;
}

void resetOutput() {
    commands.discard();
    captured.discard();
    resetMixer(mixer);
    clock = 0;
    appliedSequence = 0;
    publishedState.store(0, std::memory_order_release);
    publishedClock.store(0, std::memory_order_release);
}

void attachDevice(void (*stop)()) {
    stopDevice = stop;
}
void detachDevice() {
    stopDevice = nullptr;
}
bool deviceAttached() {
    return stopDevice != nullptr;
}

// Called by sound close; the device's close calls detachDevice().
void stopAttachedDevice() {
    if (void (*stop)() = stopDevice) stop();
    stopDevice = nullptr;
}

std::vector<int16_t> renderPasses(int passes) {
    if (deviceAttached() || passes <= 0) return {};
    std::vector<int16_t> out(static_cast<std::size_t>(passes) * SamplesPerPass);
    render(out.data(), static_cast<int>(out.size()));
    return out;
}

bool queueCommand(const Command& command) {
    return commands.push(command);
}

std::size_t commandRoom() {
    return commands.room();
}

RendererState rendererState() {
    const uint64_t state = publishedState.load(std::memory_order_acquire);
    return {static_cast<uint32_t>(state >> 32), static_cast<uint32_t>(state)};
}

void setCaptureFeed(bool on) {
    captureFeed.store(on, std::memory_order_release);
}

std::size_t takeCapturedSamples(int16_t* target, std::size_t count) {
    return captured.popSome(target, count);
}

void discardCapturedSamples() {
    captured.discard();
}

} // namespace kit::sound
