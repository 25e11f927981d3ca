// The scenario runner: plays a script into the kit from the pass hook, one retrace at a time.
#pragma once

#include "kit/scenario/script.h"

#include <string>
#include <vector>

namespace kit::scenario {

struct Outcome {
    bool ended = false;
    int exitCode = 0;    // 0 script done, 2 script error, 3 failed expectation
    std::string message; // printed when the run ends; names the script line
};

constexpr int ScriptErrorExit = 2;
constexpr int FailedExpectationExit = 3;

// Reads and parses a script file; errors come back as "FILE: line N: what is wrong".
bool loadScript(const std::string& path, std::vector<Command>& commands, std::string& error);

// Begins a run. Relative paths in the script are taken from `startDirectory` (the programs
// change directory while they run).
void startRun(std::vector<Command> commands, std::string scriptName, std::string startDirectory);

// One retrace: releases the keys and buttons of the last pass, then runs the commands up to the
// next `pass` (or a `wait-*` still waiting). After the last command the run has ended.
Outcome advanceRun();

// For kit::backend::setPassHook: advanceRun, and when the run ends, print its message, close
// the kit and exit with its code.
void scenarioPassHook();

} // namespace kit::scenario
