// Saving everything (F10 and mode 0): the current level into the world maps, the two
// pictures with their palettes, and the save-data page with the demo variables.
#pragma once

#include <vector>

#include "kit/kit.h"
#include "level/data/level_data.h"

namespace level {

// The file part of the save: the level's record into every sector it covers, its cells
// into planes 0..4, colours 64..127 into rows 197..199 of layer 11, colours 128..191 into
// layer 12, the demo variables into layer 5; then the five MAP files, the BIT file, the TIL
// file and SAVEDATA.SAV are written together: all of them or, when one cannot be written,
// none ("Unable to write file: " + its name, fatal unless the caller keeps running). Returns
// false after a fatal error.
bool writeLevelFiles(LevelData& data);

// The map part of that save alone, for tools that change nothing but the level: its record and
// cells into the planes, and the five MAP files written together in the same way, all of them
// or none. The pictures and the save-data page are not touched.
bool writeLevelPlanes(LevelData& data);

// The files a save would write now and ZONEEDIT.INI, as bytes, nothing written and the
// editor's layers left as they are (a recovery copy of the unsaved work).
std::vector<kit::OverlayFile> levelFileBytes(const LevelData& data);

// Settles a save that a kill or a crash cut short (kit::finishFileSets): its files become all
// new or all old before anything reads them. A file that cannot be put in place is fatal,
// "Unable to write file: " + its name, as the editor must not open a mixed world.
bool finishInterruptedSaves();

// The whole save as the editor does it: the working palette blacked out, the files, and the
// base palette copied back to the working one. The caller starts the notice "Level design
// and graphics are saved" as the save begins.
// A complete save clears unsavedChanges; after a failed one the changes still count as unsaved.
bool saveEverything(LevelData& data);

} // namespace level
