// The SDL audio device: its callback pulls the mixer's output (kit/sound/audio_output.h).
#pragma once

#include <cstdint>

namespace kit::sdl {

constexpr int DefaultAudioBuffer = 256; // samples, 11.6 ms at 22050 Hz

// Opens the default output device for 16-bit signed mono at 22050 Hz with a buffer of
// `bufferSamples` (the device may choose another size), restarts the mixer's sample clock
// and starts rendering. Returns 0, or NoAudioDevice (status set, audioDeviceError() says why)
// with nothing opened, so the passes keep rendering as in a headless run.
int openAudioDevice(int bufferSamples = DefaultAudioBuffer);
void closeAudioDevice(); // also called by kit close; does nothing when no device is open
bool audioDeviceOpen();
const char* audioDeviceError(); // SDL's reason for the last failed open

// Samples the device has taken from the mixer so far (one buffer at a time). The pacing keeps
// this clock at passCount() * 315 at the start of each pass (on average over the buffer
// steps); the latency below is measured from there.
uint64_t deviceSamplesConsumed();
int audioBufferSamples(); // the buffer size the device chose; 0 when closed

// Timing of an open device with buffer B:
// - command latency L = B / 2 + 128 samples. The averaged clock runs B / 2 ahead of the
//   samples actually taken, and the renderer is at most B / 2 ahead of that, so commands
//   issued within the first 128 samples (5.8 ms) of a pass are still ahead of the renderer
//   and land exactly at passCount() * 315 + L; later ones are applied on the next sample the
//   renderer produces.
// - a rendered buffer is heard about one buffer later, and the clock is 1.5 B ahead of the
//   sample being heard, so pass start to the first sample of its commands is
//   (L + 1.5 B) / 22050 s: 29.0 ms at the default 256 samples (plus whatever the sound server
//   itself buffers, which SDL does not report).
double outputLatencyMs(); // that estimate; 0 when closed

} // namespace kit::sdl
