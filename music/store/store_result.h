// What a file operation of the store tells the shell: done, a message state, or the fatal path.
#pragma once

#include <string>

namespace music {

enum class StoreOutcome {
    Done,
    FileNotFound, // "File not found or bad format"
    InvalidFile,  // "Invalid File"
    CxeTooLarge,  // "CAS to CXE conversion exceeds 187.5k"
    Fatal,        // the program ends with fatalText
};

struct StoreResult {
    StoreOutcome outcome = StoreOutcome::Done;
    std::string fatalText; // set for Fatal: the text the fatal path prints
    bool done() const { return outcome == StoreOutcome::Done; }
};

} // namespace music
