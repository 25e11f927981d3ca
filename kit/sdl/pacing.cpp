#include "kit/sdl/pacing.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"

namespace kit::sdl {

namespace {

// Steering gains, tuned as a critically damped loop: the device clock's drift is taken up
// with a time constant of about 45 s, slow enough that the pass length never audibly wobbles
// and the chunked device clock (one step per audio buffer) averages out.
constexpr double FilterPasses = 64;           // error low-pass, about 0.9 s
constexpr double ProportionalGain = 2e-6;     // pass length change per sample of error
constexpr double IntegralGainPerPass = 3e-10; // integral change per sample of error per pass

// One pass plus `extra` ns (steering, phase steps): the nominal length is added exactly, so
// unsteered passes never drift from the clock, however long the program runs.
void advance(Pacer& pacer, double extra) {
    pacer.seventieths += PassSeventieths;
    pacer.deadline += PassWholeNanoseconds + pacer.seventieths / 70;
    pacer.seventieths %= 70;
    double total = pacer.carry + extra;
    double whole = std::floor(total);
    pacer.carry = total - whole;
    pacer.deadline += static_cast<int64_t>(whole);
}

void restartAt(Pacer& pacer, int64_t now) {
    pacer.deadline = now;
    pacer.seventieths = 0;
    pacer.carry = 0;
}

// A device clock that has not moved for a while (device paused or starved) is not followed;
// passes then run by the monotonic clock alone.
bool deviceRunning(Pacer& pacer, int64_t now, const AudioClock& audio) {
    if (audio.deviceSample != pacer.lastDeviceSample) {
        pacer.lastDeviceSample = audio.deviceSample;
        pacer.lastDeviceChange = now;
        return true;
    }
    if (now - pacer.lastDeviceChange < AudioStallNanoseconds) return true;
    pacer.rateStartTime = -1; // a stall would make the clock look slow: measure afresh
    pacer.followedSince = -1;
    return false;
}

// Measures the device clock's rate at each of its steps; rejects a clock running further off
// than the steering's limit plus the measurement's margin.
void measureDeviceRate(Pacer& pacer, int64_t now, const AudioClock& audio) {
    if (pacer.followedSince < 0) pacer.followedSince = now;
    if (now - pacer.followedSince < RateSettleNanoseconds || pacer.lastDeviceChange != now) return;
    if (pacer.rateStartTime < 0) {
        pacer.rateStartTime = now;
        pacer.rateStartSample = audio.deviceSample;
        return;
    }
    const int64_t elapsed = now - pacer.rateStartTime;
    if (elapsed < RateWindowNanoseconds) return;
    const double seconds = static_cast<double>(elapsed) / 1e9;
    pacer.deviceRate = static_cast<double>(audio.deviceSample - pacer.rateStartSample) / seconds;
    const double tolerance = SteerLimit + RateMarginSeconds / seconds;
    if (std::abs(pacer.deviceRate / MixRate - 1) > tolerance) pacer.clockRejected = true;
}

void forgetSteering(Pacer& pacer) {
    pacer.filtered = 0;
    pacer.steer = 0;
}

} // namespace

void startPacer(Pacer& pacer, int64_t now, int deviceBuffer) {
    pacer = Pacer{};
    pacer.phaseStep = std::max<int64_t>(PhaseStepSamples, 2L * deviceBuffer);
    pacer.deadline = now;
    pacer.lastDeviceChange = now;
}

int64_t nextDeadline(Pacer& pacer, int64_t now, const AudioClock* audio) {
    const bool running =
        audio != nullptr && !pacer.clockRejected && deviceRunning(pacer, now, *audio);
    if (running) measureDeviceRate(pacer, now, *audio);
    if (!running || pacer.clockRejected) {
        pacer.following = false;
        forgetSteering(pacer);
        advance(pacer, 0);
        if (now - pacer.deadline > MaxLateNanoseconds) restartAt(pacer, now);
        return pacer.deadline;
    }

    pacer.following = true;
    int64_t error = audio->programSample - static_cast<int64_t>(audio->deviceSample) - pacer.anchor;
    if (error < -ReanchorSamples) {
        // The program stood still for more than a second (a blocking dialog, a shell): running
        // that many passes at once would fast-forward the program, so take the new phase.
        pacer.anchor += error;
        error = 0;
        forgetSteering(pacer);
        restartAt(pacer, now);
    }
    if (error < -pacer.phaseStep) {
        // Behind the device: run passes back to back until the queue has its lead again.
        forgetSteering(pacer);
        advance(pacer, 0);
        pacer.deadline = std::min(pacer.deadline, now);
        return pacer.deadline;
    }
    if (error > pacer.phaseStep) {
        // Ahead of the device (it was starved or paused): lengthen passes, at most to twice
        // their length so the program stays responsive, until the queue is back to its lead.
        forgetSteering(pacer);
        double excess = static_cast<double>(error - pacer.phaseStep) * 1e9 / MixRate;
        advance(pacer, std::min(excess, PassNanoseconds));
        return pacer.deadline;
    }

    pacer.filtered += (static_cast<double>(error) - pacer.filtered) / FilterPasses;
    pacer.integral =
        std::clamp(pacer.integral + IntegralGainPerPass * pacer.filtered, -SteerLimit, SteerLimit);
    pacer.steer =
        std::clamp(ProportionalGain * pacer.filtered + pacer.integral, -SteerLimit, SteerLimit);
    advance(pacer, PassNanoseconds * pacer.steer);
    if (now - pacer.deadline > MaxLateNanoseconds) restartAt(pacer, now);
    return pacer.deadline;
}

} // namespace kit::sdl
