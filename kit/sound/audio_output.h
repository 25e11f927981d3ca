// What the backends see of the sound mixer: the renderer that produces the output samples,
// its latency and clock, the pass-driven rendering of headless runs, and WAV capture.
#pragma once

#include "kit/core/backend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kit::sound {

// Timing contract: a sound command issued while kit::passCount() == n takes effect at output
// sample n * SamplesPerPass + latencySamples(), counted by the renderer's own clock from the
// last resetOutput(). Commands already due are applied before the first sample they cover, so
// the result does not depend on how render() calls are split.

// Produces the next `frames` output samples (16-bit signed mono at MixRate), applying each
// queued command exactly at its stamp. Call from one thread at a time: the audio callback
// while a device is attached, otherwise the pass loop. Never blocks.
void render(int16_t* out, int frames);

// Samples rendered since the last resetOutput(); safe from any thread.
uint64_t renderedSamples();

// Constant latency L added to every command stamp (0 headless). Set while nothing renders.
void setLatencySamples(int samples);
int latencySamples();

// Back to sample 0 with all voices silent and no command queued. Only while nothing renders.
void resetOutput();

// An audio device renders from now on; `stop` closes it (sound close calls it, so no callback
// runs while the sound slots are freed). While a device is attached the pass loop renders
// nothing.
void attachDevice(void (*stop)());
void detachDevice();
bool deviceAttached();

// Renders the next `passes` passes (passes * SamplesPerPass samples) on the calling thread,
// as the pass loop does when no device renders. Empty while a device is attached, since the
// device's thread is the renderer then.
std::vector<int16_t> renderPasses(int passes);

// True between kit::startCapture and kit::stopCapture.
bool capturing();

// The sound part of kit init/close/retrace, for registration with kit::backend.
const kit::backend::Subsystem* soundSubsystem();

} // namespace kit::sound
