/*
 * Keeps undo history as byte differences around one full snapshot, `current`. recordStep compares
 * a new snapshot with it, stores both sides of the differing runs and moves `current` on; undoStep
 * and redoStep copy one side of a step back into it. Everything hangs on `position`, the boundary
 * between done and redoable steps, and on all snapshots having one size, so that stored offsets
 * stay valid. startHistory must come before the first recordStep.
 */
#include "kit/history/edit_history.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kit::history {

namespace {

// Snapshots are compared a block at a time; differing bytes this close are one run.
constexpr size_t Block = 64;
// Each run carries its own offset and two vectors, so storing a short equal stretch twice can cost
// less than opening another run.
constexpr size_t JoinGap = 16;

// Counts sizes, not vector capacities, so the sum is an estimate. It is stored in the step, so
// dropping the step subtracts exactly what was added.
size_t stepBytes(const Step& step) {
    size_t bytes = sizeof(Step) + step.what.size();
    for (const ChangedBytes& change : step.changes)
        bytes += sizeof(ChangedBytes) + change.before.size() + change.after.size();
    return bytes;
}

// The newest done step stays even when it alone exceeds MostBytes. Positions count from the front,
// so each drop shifts both marks down: a saved position of 3 becomes 2, while 0 becomes -1, its
// snapshot being out of reach.
void dropOldest(History& history) {
    while (history.bytes > MostBytes && history.position > 1 && history.steps.size() > 1) {
        history.bytes -= history.steps.front().bytes;
        history.steps.pop_front();
        --history.position;
        history.savedPosition = history.savedPosition > 0 ? history.savedPosition - 1 : -1;
    }
}

// Runs of a step never overlap, so their order does not matter. Both sides of a run have the same
// length, so the snapshot keeps its size.
void apply(std::vector<uint8_t>& snapshot, const Step& step, bool forward) {
    for (const ChangedBytes& change : step.changes) {
        const std::vector<uint8_t>& bytes = forward ? change.after : change.before;
        std::copy(bytes.begin(), bytes.end(), snapshot.begin() + std::ptrdiff_t(change.offset));
    }
}

} // namespace

void startHistory(History& history, std::vector<uint8_t> snapshot) {
    history = {};
    history.current = std::move(snapshot);
}

std::vector<ChangedBytes> changedBytes(std::span<const uint8_t> before,
                                       std::span<const uint8_t> after) {
    std::vector<ChangedBytes> runs;
    const size_t size = std::min(before.size(), after.size());
    size_t at = 0;
    while (at < size) {
        const size_t length = std::min(Block, size - at);
        if (std::memcmp(before.data() + at, after.data() + at, length) == 0) {
            at += length;
            continue;
        }
        for (size_t i = at; i < at + length; ++i) {
            if (before[i] == after[i]) continue;
            // A new run, or the last one grown over a short equal stretch.
            if (!runs.empty() && i - (runs.back().offset + runs.back().after.size()) <= JoinGap) {
                ChangedBytes& last = runs.back();
                // With changes at 10 and 20, `end` is 11 and the gap 9, so bytes 11..20 are
                // appended to both sides, equal ones included.
                const size_t end = last.offset + last.after.size();
                last.before.insert(last.before.end(), before.begin() + std::ptrdiff_t(end),
                                   before.begin() + std::ptrdiff_t(i + 1));
                last.after.insert(last.after.end(), after.begin() + std::ptrdiff_t(end),
                                  after.begin() + std::ptrdiff_t(i + 1));
            } else {
                runs.push_back({i, {before[i]}, {after[i]}});
            }
        }
        at += length;
    }
    return runs;
}

bool differs(const History& history, std::span<const uint8_t> now) {
    // The size test comes first: it keeps memcmp from reading past the shorter buffer.
    return now.size() != history.current.size() ||
           std::memcmp(now.data(), history.current.data(), now.size()) != 0;
}

void recordStep(History& history, std::span<const uint8_t> now, std::string what) {
    if (!differs(history, now)) return;
    // What could be redone is given up for the new step.
    while (history.steps.size() > history.position) {
        history.bytes -= history.steps.back().bytes;
        history.steps.pop_back();
    }
    // Saved at 2 and undone to 1, the saved snapshot lay among the steps just dropped. A mark
    // equal to `position` survives, as undoing the new step leads back to it.
    if (history.savedPosition > static_cast<long>(history.position)) history.savedPosition = -1;
    if (now.size() != history.current.size()) {
        // Not the layout the history was started with: nothing to step between.
        startHistory(history, {now.begin(), now.end()});
        history.savedPosition = -1;
        return;
    }
    Step step;
    // Must run before `current` is overwritten below, as it still holds the state before the step.
    step.changes = changedBytes(history.current, now);
    step.what = std::move(what);
    step.bytes = stepBytes(step);
    history.bytes += step.bytes;
    history.steps.push_back(std::move(step));
    ++history.position;
    history.current.assign(now.begin(), now.end());
    dropOldest(history);
}

bool canUndo(const History& history) {
    return history.position > 0;
}

bool canRedo(const History& history) {
    return history.position < history.steps.size();
}

std::string undoStep(History& history) {
    if (!canUndo(history)) return "";
    // Steps back first: the last done step is at position - 1. Redo reads at `position` and then
    // advances, so the two mirror each other.
    const Step& step = history.steps[--history.position];
    apply(history.current, step, false);
    return step.what;
}

std::string redoStep(History& history) {
    if (!canRedo(history)) return "";
    const Step& step = history.steps[history.position++];
    apply(history.current, step, true);
    return step.what;
}

void markSaved(History& history) {
    history.savedPosition = static_cast<long>(history.position);
}

bool atSaved(const History& history) {
    return history.savedPosition == static_cast<long>(history.position);
}

} // namespace kit::history
