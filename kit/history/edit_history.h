// A history of edits to a program's saved state, kept as the bytes that changed between two
// snapshots of that state rather than as whole copies, so a long history fits in little memory.
// The program turns its state into a snapshot of one fixed layout, records a step when a user
// action has ended, and puts a snapshot back when a step is undone or redone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace kit::history {

// At least this many of the newest steps are kept, within MostBytes; older ones are dropped
// first.
constexpr size_t KeptSteps = 1000;
constexpr size_t MostBytes = 64u << 20;

// A run of bytes at `offset` of the snapshot, as it was before the step and after it.
struct ChangedBytes {
    size_t offset = 0;
    std::vector<uint8_t> before, after;
};

struct Step {
    std::vector<ChangedBytes> changes;
    std::string what; // "14 cells", "opacity": what the notice names
    size_t bytes = 0; // memory the step holds
};

struct History {
    std::vector<uint8_t> current; // the snapshot at the history's position
    std::deque<Step> steps;       // steps[0, position) are done, the rest can be redone
    size_t position = 0;
    // The position whose snapshot is the one last saved (or loaded); -1 once it cannot be
    // reached again (dropped, or replaced by new steps after undoing past it).
    long savedPosition = 0;
    size_t bytes = 0;
};

// A new history standing at `snapshot`, which counts as saved (a load, a new project).
void startHistory(History& history, std::vector<uint8_t> snapshot);

// The runs of bytes in which two snapshots of the same size differ; runs closer than a few
// bytes are joined.
std::vector<ChangedBytes> changedBytes(std::span<const uint8_t> before,
                                       std::span<const uint8_t> after);

// Whether `now` differs from the history's current snapshot.
bool differs(const History& history, std::span<const uint8_t> now);
// When it does, `now` becomes a new step named by `what` (steps that could be redone are
// dropped) and the current snapshot; the oldest steps go when the history holds more than
// MostBytes. A snapshot of another size than the history's starts a new, unsaved history.
void recordStep(History& history, std::span<const uint8_t> now, std::string what);

bool canUndo(const History& history);
bool canRedo(const History& history);
// Steps back or forward: the current snapshot becomes the state before (after) the step, for
// the program to take over. Returns the step's name, or "" when there is nothing to do.
std::string undoStep(History& history);
std::string redoStep(History& history);

// The current snapshot is now the saved one; and whether it is.
void markSaved(History& history);
bool atSaved(const History& history);

} // namespace kit::history
