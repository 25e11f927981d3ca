// Loading the level editor's data: start-up, worlds, levels, pictures and demo variables.
// Every function that reads a file returns false after a fatal error (see fatal_error.h).
#pragma once

#include "level/data/level_data.h"

namespace level {

// SMALL.FNT through the kit's font loader; a failure is fatal with the kit's own text.
bool loadEditorFont();

// The start-up first settles a save that was cut short (finishInterruptedSaves), then reads,
// in order: font, settings file, pages A..D, pointer, save-data page,
// interface colours (then base copied to work), interface images and world overviews, the
// maps of the current world, the level at its selected sector, the background, the
// save-data page again with the demo variables, a cleared screen and the tile set. Rendering
// the tile set and loading the level's music come next; they are the caller's, as after
// every load of a tile set or a level.
bool loadStartupData(LevelData& data);

// Sets the current world and loads its planes 0..4 into layers 6..10.
bool loadWorld(LevelData& data, char letter);
// Makes sure the current world's selected sector holds a level: when it holds none (a
// settings file from elsewhere), the first sector that does, in reading order, becomes the
// selected one. False after the fatal error "<world name> holds no level" when none does.
bool findLevelSector(LevelData& data);
// Takes the level whose record sector (x, y) holds: settings, text, and the cells it covers.
// The palette-effect settings are held to their ranges (effects_ranges.h), which is no change.
// Resets ScrollX, ScrollY, PreviewX and PreviewY to 0.
void loadLevel(LevelData& data, int sectorX, int sectorY);
// The current level's background into layer 11, colours 64..127, base copied to work.
bool loadBackground(LevelData& data);
// The current level's tile set into layer 12, colours 128..191, base copied to work. The
// caller renders the tile images from layer 12 afterwards.
bool loadTileSet(LevelData& data);
// The save-data page into layer 5, then the demo variables from it.
bool loadDemoVariables(LevelData& data);

} // namespace level
