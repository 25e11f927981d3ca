/*
 * Plays a parsed scenario script against the running program, one stretch of commands per pass.
 * loadScript reads the commands, startRun makes them the current run, and each scenarioPassHook
 * call lets advanceRun execute commands until one gives the program a pass or ends the run. Input
 * commands feed the kit's keyboard and mouse state, while checks look at the screen as it stands
 * at that moment. The shared `run` holds the position, the wait counters and the keys and buttons
 * still to be let go. A failure or the end of the script ends the process with the outcome's exit
 * code.
 */
#include "kit/scenario/runner.h"

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/wheel.h"
#include "kit/input/window_close.h"
#include "kit/kit.h"
#include "kit/scenario/key_chord.h"
#include "kit/scenario/screen_check.h"
#include "kit/scenario/screen_dump.h"
#include "kit/sound/audio_output.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <thread>

namespace kit::scenario {

namespace {

// Far longer than any script written by hand or by a tool.
constexpr size_t MaxScriptBytes = 16 * 1024 * 1024;

using kit::input::Key;

// The order in which a chord's modifiers go down; releaseKey walks it backwards.
constexpr uint8_t chordModifiers[] = {kit::input::LeftShift, kit::input::LeftCtrl,
                                      kit::input::LeftAlt};

struct KeyRelease {
    const Key* key;
    uint8_t modifiersAdded; // modifier bits the keystroke pressed and must let go of
};

struct Run {
    std::vector<Command> commands;
    size_t next = 0;
    int passesLeft = 0;
    int waitLeft = -1; // passes a waiting wait-* command may still let run; -1 when none waits
    std::vector<KeyRelease> keyReleases;
    std::vector<Button> buttonReleases;
    std::vector<const Key*> held; // keys down through `down`
    uint8_t modifiers = 0;        // modifier bits held now
    std::string scriptName;
    std::string startDirectory;
};

Run run;

// Next goes on within the same pass, Yield lets the program run a pass, and End stops the run with
// the outcome filled in.
enum class Step { Next, Yield, End };

void keyDown(const Key* key) {
    kit::input::scriptedKeyDown(key->scanCode, key->prefixed, run.modifiers);
}
void keyUp(const Key* key) {
    kit::input::keyUp(key->scanCode, key->prefixed, run.modifiers);
}

// Only modifiers not yet held are pressed and recorded. With Shift held through `down`, a chord
// that needs Shift adds nothing, so its release leaves Shift down. A key that is itself a modifier
// is left out of the loop, or it would go down twice.
void pressKey(const Key* key, uint8_t modifiers) {
    const uint8_t added = (modifiers | key->modifier) & ~run.modifiers;
    for (uint8_t bit : chordModifiers) {
        if ((added & bit) && bit != key->modifier) {
            run.modifiers |= bit;
            keyDown(modifierKey(bit));
        }
    }
    run.modifiers |= key->modifier;
    keyDown(key);
    run.keyReleases.push_back({key, added});
}

void releaseKey(const KeyRelease& release) {
    // The key's own modifier bit is cleared before its key-up is sent, and only if this keystroke
    // set it; a bit that `down` had set survives.
    run.modifiers &= ~(release.key->modifier & release.modifiersAdded);
    keyUp(release.key);
    // The modifiers go up after the key and in reverse order: Ctrl+Alt+Del lets go of Del, then
    // Alt, then Ctrl.
    for (auto bit = std::rbegin(chordModifiers); bit != std::rend(chordModifiers); ++bit) {
        if ((release.modifiersAdded & *bit) && *bit != release.key->modifier) {
            run.modifiers &= ~*bit;
            keyUp(modifierKey(*bit));
        }
    }
}

// The mouse takes both buttons at once, so the state of the other one is read back and passed on
// unchanged.
void setButton(Button button, bool down) {
    const bool left = button == Button::Left ? down : mouseLeft();
    const bool right = button == Button::Right ? down : mouseRight();
    kit::input::setMouseButtons(left, right);
}

// Lets go of what the keystrokes and clicks since the last call pressed, which gives the program
// at least one pass to see them down. Keys from `down` are not in these lists and stay held.
void releasePending() {
    for (const KeyRelease& release : run.keyReleases) releaseKey(release);
    run.keyReleases.clear();
    for (Button button : run.buttonReleases) setButton(button, false);
    run.buttonReleases.clear();
}

// Relative paths are joined to the run's start directory, so they do not depend on the working
// directory at the time of the command.
std::string hostPath(const std::string& path) {
    if (path.starts_with('/')) return path;
    return run.startDirectory + "/" + path;
}

Outcome endWith(const Command& command, int exitCode, const std::string& problem) {
    return {true, exitCode,
            run.scriptName + ": line " + std::to_string(command.line) + ": " + command.source +
                ": " + problem};
}

// A wait-* command: done when `problem` is empty, else waits another pass while it may.
Step await(const Command& command, int maxPasses, const std::string& problem, Outcome& outcome) {
    if (problem.empty()) {
        run.waitLeft = -1;
        return Step::Next;
    }
    // The limit is set at the first failed check only. With maxPasses 2 the command yields twice
    // (2 to 1, 1 to 0) and fails at the third check, so the screen is checked once before and once
    // after each of the two passes. Every way out resets the counter to -1, so the next wait
    // starts with its own limit.
    if (run.waitLeft < 0) run.waitLeft = maxPasses;
    if (run.waitLeft == 0) {
        run.waitLeft = -1;
        outcome = endWith(command, FailedExpectationExit,
                          "not seen in " + std::to_string(maxPasses) + " passes, " + problem);
        return Step::End;
    }
    --run.waitLeft;
    return Step::Yield;
}

Step expect(const Command& command, const std::string& problem, Outcome& outcome) {
    if (problem.empty()) return Step::Next;
    outcome = endWith(command, FailedExpectationExit, problem);
    return Step::End;
}

// A command that could not be carried out ends the run with another exit code constant than a
// check that failed.
Step scriptError(const Command& command, const std::string& problem, Outcome& outcome) {
    outcome = endWith(command, ScriptErrorExit, problem);
    return Step::End;
}

Step execute(const Command& c, Outcome& outcome) {
    const int* n = c.numbers;
    switch (c.kind) {
    // The count is used up by advanceRun, not here.
    case CommandKind::Pass:
        run.passesLeft = n[0];
        return Step::Yield;
    case CommandKind::Key:
        pressKey(c.key, c.modifiers);
        return Step::Next;
    case CommandKind::Down:
        run.modifiers |= c.key->modifier;
        keyDown(c.key);
        // A repeated `down` sends another key-down but is listed once, so a single `up` ends it.
        if (std::find(run.held.begin(), run.held.end(), c.key) == run.held.end())
            run.held.push_back(c.key);
        return Step::Next;
    case CommandKind::Up: {
        const auto held = std::find(run.held.begin(), run.held.end(), c.key);
        // An `up` must match an earlier `down`; a key pressed by a keystroke is not in this list.
        if (held == run.held.end()) return scriptError(c, "that key is not held down", outcome);
        run.held.erase(held);
        run.modifiers &= ~c.key->modifier;
        keyUp(c.key);
        return Step::Next;
    }
    case CommandKind::Mouse:
        kit::input::setMousePosition(n[0], n[1]);
        return Step::Next;
    case CommandKind::Close:
        kit::input::requestClose();
        return Step::Next;
    // raise returns after the handler has run, so with a handler that only records the signal the
    // script goes on. With the default action the process ends here.
    case CommandKind::Signal:
        std::raise(n[0]);
        return Step::Next;
    case CommandKind::Press:
    case CommandKind::Release:
        setButton(c.button, c.kind == CommandKind::Press);
        return Step::Next;
    // Unlike a press, a click is queued for release at the next call.
    case CommandKind::Click:
        kit::input::setMousePosition(n[0], n[1]);
        setButton(c.button, true);
        run.buttonReleases.push_back(c.button);
        return Step::Next;
    case CommandKind::Wheel:
        kit::input::addWheelNotches(n[0]);
        return Step::Next;
    case CommandKind::Dump:
    case CommandKind::Screenshot: {
        const std::string path = hostPath(c.text);
        const std::string problem =
            c.kind == CommandKind::Dump ? dumpScreen(path) : screenshot(path);
        return problem.empty() ? Step::Next : scriptError(c, problem, outcome);
    }
    case CommandKind::WavStart:
        if (const int status = kit::startCapture(hostPath(c.text)); status != 0)
            return scriptError(c, statusText(static_cast<Status>(status)), outcome);
        return Step::Next;
    case CommandKind::WavStop:
        if (const int status = kit::stopCapture(); status != 0)
            return scriptError(c, statusText(static_cast<Status>(status)), outcome);
        return Step::Next;
    case CommandKind::ExpectText:
        return expect(c, checkText(n[0], n[1], c.text), outcome);
    case CommandKind::ExpectAttr:
        return expect(c, checkAttribute(n[0], n[1], n[2], n[3]), outcome);
    case CommandKind::ExpectPixel:
        return expect(c, checkPixel(n[0], n[1], n[2]), outcome);
    case CommandKind::ExpectColour:
        return expect(c, checkColour(n[0], n[1], n[2], n[3]), outcome);
    case CommandKind::ExpectMode:
        return expect(c, checkMode(c.graphics), outcome);
    case CommandKind::WaitText:
        return await(c, n[2], checkText(n[0], n[1], c.text), outcome);
    case CommandKind::WaitPixel:
        return await(c, n[3], checkPixel(n[0], n[1], n[2]), outcome);
    case CommandKind::Time:
        kit::backend::setScriptedTimeOfDay(n[0]);
        return Step::Next;
    // The count is in frames of 1/70 s: 35 gives 500,000 microseconds. The product is taken in 64
    // bits, since a 32-bit int would overflow above 2147 frames.
    case CommandKind::Hold:
        // The program waits inside this retrace, so its frame stays on screen unchanged, for
        // a screenshot taken from outside. A headless run has no screen to wait for.
        if (std::string_view(kit::backend::selected()->name) != "headless")
            std::this_thread::sleep_for(std::chrono::microseconds(int64_t(n[0]) * 1000000 / 70));
        return Step::Next;
    }
    return scriptError(c, "unknown command", outcome);
}

} // namespace

bool loadScript(const std::string& path, std::vector<Command>& commands, std::string& error) {
    std::vector<uint8_t> bytes;
    if (readHostFile(path, MaxScriptBytes, bytes) != 0) {
        error = "cannot read the script " + path;
        return false;
    }
    if (bytes.size() > MaxScriptBytes) {
        error = path + ": longer than " + std::to_string(MaxScriptBytes) + " bytes";
        return false;
    }
    if (!parseScript(std::string(bytes.begin(), bytes.end()), commands, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Starting from a fresh Run forgets the position, waits and pending releases of an earlier run,
// but sends no key-up for keys it left down.
void startRun(std::vector<Command> commands, std::string scriptName, std::string startDirectory) {
    run = Run{};
    run.commands = std::move(commands);
    run.scriptName = std::move(scriptName);
    run.startDirectory = std::move(startDirectory);
}

Outcome advanceRun() {
    // Comes before the pass count is looked at, so a key pressed just before a pass of 3 is down
    // for the first of the three only.
    releasePending();
    // A pass of 3 returns here twice (3 to 2, 2 to 1); the third call reaches 0 and goes on with
    // the next command.
    if (run.passesLeft > 0 && --run.passesLeft > 0) return {};
    Outcome outcome;
    while (run.next < run.commands.size()) {
        const Command& command = run.commands[run.next];
        const Step step = execute(command, outcome);
        if (step == Step::End) return outcome;
        // A wait-* command that yields stays current; a pass moves on.
        if (step == Step::Next || command.kind == CommandKind::Pass) ++run.next;
        if (step == Step::Yield) return {};
    }
    // The script ran out without a failure. Commands after the last yield took effect in this same
    // call, so a key pressed there gets no pass in which the program could react.
    return {true, 0, {}};
}

// Must run once per pass, since the pass and wait counts count these calls. A message is present
// only after a failure, so a completed script ends silently with 0.
void scenarioPassHook() {
    const Outcome outcome = advanceRun();
    if (!outcome.ended) return;
    if (!outcome.message.empty()) std::fprintf(stderr, "%s\n", outcome.message.c_str());
    // Closing the kit completes a WAV capture still running.
    kit::endProcess("", outcome.exitCode);
}

} // namespace kit::scenario
