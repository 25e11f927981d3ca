// The seam between the kit and the platform it runs on (SDL window or headless run).
// Only kit code includes this header.
#pragma once

#include <cstdint>
#include <string_view>

namespace kit::backend {

struct Backend {
    const char* name;
    // Opens the display and the audio device; returns kit::Status as int (0 when done).
    int (*open)();
    void (*close)();
    // Called once per retrace, after the pass's work: show the screen as it is now
    // (text page shown, or layer 0 with the DAC palette).
    void (*present)();
    // Waits until the next pass deadline (1/70 s), then feeds the input that arrived.
    void (*endPass)();
    // Seconds since midnight.
    double (*timeOfDay)();
};

// The backend chosen at start-up; set before kit::init.
void select(const Backend* backend);
const Backend* selected();

// Hooks the scenario runner uses: called at every retrace after present, before endPass.
using PassHook = void (*)();
void setPassHook(PassHook hook);

// A scenario's clock: from the pass after this retrace on, kit::timeOfDay() reads
// `secondsSinceMidnight` plus 1/70 s per pass, whatever the backend, so a script that sets
// the time shows the same clock in a window as headless.
void setScriptedTimeOfDay(double secondsSinceMidnight);

// How a window run shows its fatal message on the desktop (see kit/core/fatal_notice.h);
// installed for window runs without a script, so headless and scripted runs never wait on a box.
struct FatalNotice {
    bool (*windowSystemPresent)();
    void (*show)(std::string_view title, std::string_view message); // returns once it is closed
};
void setFatalNotice(const FatalNotice* notice); // nullptr: none

// Parts of the kit that live in their own libraries (sound, text pages, input) hook into
// init, close and the retrace here; kit::port registers them before kit::init.
struct Subsystem {
    const char* name;
    int (*init)(int layers, int soundSlots); // returns kit::Status as int
    void (*close)();
    void (*endPass)(); // once per retrace, after the backend has presented the screen
};
void addSubsystem(const Subsystem* subsystem);

} // namespace kit::backend
