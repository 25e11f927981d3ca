// The main thread's side of the renderer (kit/sound only).
#pragma once

#include "kit/sound/mixer.h"

#include <cstddef>
#include <cstdint>

namespace kit::sound {

// Queues a command for the renderer; false when the queue is full (the command is dropped).
bool queueCommand(const Command& command);
// Commands the queue can take now.
std::size_t commandRoom();

// What the renderer published after its last render() call.
struct RendererState {
    uint32_t appliedSequence; // sequence of the newest command applied
    uint32_t playingMask;     // bit v: voice v (0-based) playing
};
RendererState rendererState();

// Closes the attached audio device, if any, so that nothing renders afterwards.
void stopAttachedDevice();

// Capture hand-off: render() copies its output here while enabled; the pass loop drains it.
void setCaptureFeed(bool on);
std::size_t takeCapturedSamples(int16_t* target, std::size_t count);
void discardCapturedSamples();

} // namespace kit::sound
