// Pass pacing: one pass every 1/70 s on the monotonic clock, steered slowly toward the audio
// device's sample clock so the queue of timed sound commands keeps its length for hours.
// Pure arithmetic over nanosecond times, so a fake clock can drive it in tests.
#pragma once

#include <cstdint>

namespace kit::sdl {

// One pass: 1e9 / 70 ns, kept exact as whole nanoseconds plus seventieths of one.
constexpr int64_t PassWholeNanoseconds = 1'000'000'000 / 70; // 14285714
constexpr int64_t PassSeventieths = 1'000'000'000 % 70;      // + 20/70 ns
constexpr double PassNanoseconds = 1e9 / 70.0;

// Steering limits, in samples of the 22050 Hz clock and in parts of the pass length.
constexpr double SteerLimit = 0.005; // at most 0.5 % longer or shorter passes
// Beyond 0.1 s of error (or two device buffers, if larger) the phase is moved instead.
constexpr int64_t PhaseStepSamples = 2205;
constexpr int64_t ReanchorSamples = 22050; // beyond 1 s: accept the new phase as the target
constexpr int64_t AudioStallNanoseconds = 500'000'000; // a clock this still is not followed
// A device clock is measured from this long after it is first followed (devices often take a
// burst of buffers at start), for at least RateWindowNanoseconds; one that runs further from
// 22050 Hz than the steering can follow is not followed, so a broken clock cannot change the
// speed of the music. The margin covers the measurement's own error over a short window.
constexpr int64_t RateSettleNanoseconds = 250'000'000;
constexpr int64_t RateWindowNanoseconds = 1'000'000'000;
constexpr double RateMarginSeconds = 0.02; // margin: this many seconds over the window's length
// Without audio, a pass this late gives up the missed time instead of running to catch up.
constexpr int64_t MaxLateNanoseconds = 250'000'000;

struct AudioClock {
    int64_t programSample; // where the pass's commands should be heard, minus the wanted lead
    uint64_t deviceSample; // samples the device has taken so far
};

struct Pacer {
    int64_t deadline = 0;    // end of the pass in progress
    int64_t seventieths = 0; // nominal fraction of a nanosecond not yet in `deadline`
    double carry = 0;        // steering's fraction of a nanosecond not yet in `deadline`
    double filtered = 0;     // low-passed audio error, samples (positive: passes run ahead)
    double integral = 0;     // integral part of the steering, as a part of the pass length
    double steer = 0;        // current pass length change, as a part of the pass length
    int64_t anchor = 0;      // error accepted after a re-anchor (samples)
    int64_t phaseStep = PhaseStepSamples;
    uint64_t lastDeviceSample = 0;
    int64_t lastDeviceChange = 0;
    bool following = false; // the audio clock was followed in the last pass
    // Rate measurement of the device clock, from its first change after settling.
    int64_t followedSince = -1; // time the device clock was first followed (-1: not yet)
    int64_t rateStartTime = -1; // -1: not started
    uint64_t rateStartSample = 0;
    double deviceRate = 0;      // measured samples per second, 0 until measured
    bool clockRejected = false; // the device clock runs too far off to be followed
};

// `deviceBuffer`: samples the device takes at a time (its clock moves in such steps).
void startPacer(Pacer& pacer, int64_t now, int deviceBuffer);

// Advances to the end of the pass that is ending now (`now` = the current time) and returns
// the time to sleep until. `audio` is null when no device renders.
int64_t nextDeadline(Pacer& pacer, int64_t now, const AudioClock* audio);

} // namespace kit::sdl
