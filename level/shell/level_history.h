// The level history's part in the pass: a step taken when a user action (a press-to-release
// stroke or drag, a key, a click, a held key's repeats) has ended, Ctrl+Z and Ctrl+Y (also
// Ctrl+Shift+Z) in every mode, the notice naming the step, and the unsaved mark following the
// history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace level {

struct Editor;
struct LevelData;

// Everything F10 saves, in one layout of fixed size: the level's settings words (without the
// words the effects run on as they play), text, cells of both layers, objects, the demo
// records, the palette and both pictures.
void takeLevelSnapshot(const LevelData& data, std::vector<uint8_t>& snapshot);

// At the end of every pass's mode steps. Another level (a load in mode 0, start-up) starts a
// new history; a save marks the saved state.
void followLevelHistory(Editor& editor);

// Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z: true when the pass's key was one of them, which is then used
// up (no mode sees it, the level text never takes it).
bool levelHistoryKeys(Editor& editor);

// One step back or forward, the level put back as it was then and the notice saying so
// ("Undo: 14 cells"); false when there was nothing to do.
bool undoLevelStep(Editor& editor);
bool redoLevelStep(Editor& editor);

} // namespace level
