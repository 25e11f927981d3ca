/*
 * Holds the process-wide choice of backend, pass hook and registered subsystems, and answers what
 * time of day it is. Callers go through active(), which falls back to a do-nothing backend, so it
 * never yields null. A scripted clock, once set, takes precedence over the backend's own time.
 */
#include "kit/core/registry.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace kit::backend {

namespace {

int openNothing() {
    return 0;
}
void doNothing() {}

double localTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::time_point_cast<std::chrono::seconds>(now);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           std::chrono::duration<double>(sinceSecond).count();
}

// Used when no backend was selected (unit tests, tools): no display, no pacing.
const Backend nullBackend{"null", openNothing, doNothing, doNothing, doNothing, localTimeOfDay};

const Backend* chosen = nullptr;
PassHook hook = nullptr;
std::vector<const Subsystem*> registered;

} // namespace

void select(const Backend* backend) {
    // Only the pointer is kept, so the backend must outlive its selection; null brings back the
    // null backend.
    chosen = backend;
}
const Backend* selected() {
    return chosen;
}
const Backend& active() {
    return chosen ? *chosen : nullBackend;
}

void setPassHook(PassHook newHook) {
    hook = newHook;
}
PassHook passHook() {
    return hook;
}

void addSubsystem(const Subsystem* subsystem) {
    // Null and repeated pointers are ignored; the rest keep their order of registration.
    if (subsystem && std::find(registered.begin(), registered.end(), subsystem) == registered.end())
        registered.push_back(subsystem);
}
const std::vector<const Subsystem*>& subsystems() {
    return registered;
}

} // namespace kit::backend

namespace kit {

namespace {

bool scriptedClock = false;
double scriptedStart = 0;
uint64_t scriptedStartPass = 0;

} // namespace

void backend::setScriptedTimeOfDay(double secondsSinceMidnight) {
    scriptedClock = true;
    scriptedStart = secondsSinceMidnight;
    // The start time belongs to the next pass count: 70 counts after that one, the clock reads one
    // second more.
    scriptedStartPass = passCount() + 1;
}

void reset::clock() {
    scriptedClock = false;
}

double timeOfDay() {
    if (scriptedClock) {
        constexpr double SecondsPerDay = 24 * 3600.0;
        // Converted before subtracting, because the unsigned difference would wrap while the count
        // is still below the start pass.
        const double passes = double(passCount()) - double(scriptedStartPass);
        const double seconds = std::fmod(scriptedStart + passes / 70.0, SecondsPerDay);
        // A start of 0 read before the next pass gives -1/70, which becomes just under 86400.
        return seconds < 0 ? seconds + SecondsPerDay : seconds;
    }
    const backend::Backend& backend = backend::active();
    return backend.timeOfDay ? backend.timeOfDay() : backend::localTimeOfDay();
}

} // namespace kit
