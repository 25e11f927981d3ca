// The project history's part in the pass: steps taken when a user action has ended, Ctrl+Z
// and Ctrl+Y (also Ctrl+Shift+Z) on the main screen, and Modified following the history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

struct Editor;
struct TrackStore;

// The project as the history keeps it: tracks, counts, the measure table, the tick signature,
// the description and the sample names, in one layout of fixed size.
void takeProjectSnapshot(const TrackStore& store, std::vector<uint8_t>& snapshot);

// At the end of every pass. While input goes on (a key or button down, a take recording) the
// action runs; at the first pass without, the project is compared with the history's and a
// change becomes a step; another project (New, Open, a restore) starts a new history, and a
// save marks the saved state.
void followProjectHistory(Editor& editor);

// Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z on the main screen: true when the pass's key was one of them
// (undone or redone, or nothing to do).
bool projectHistoryKeys(Editor& editor);

// One step back or forward, the project put back as it was then; the step's name, or "".
std::string undoProjectStep(Editor& editor);
std::string redoProjectStep(Editor& editor);

} // namespace music
