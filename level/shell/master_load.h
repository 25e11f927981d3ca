// The loads of mode 0 ("MASTER SAVE AND LOAD:"). A load that fails part way is taken back:
// the editor keeps the level, pictures and palette it had, shows the failure's message as a
// notice and keeps running. A level music that cannot be loaded leaves the new level loaded
// with its music off, and says why.
#pragma once

#include <string>

#include "level/controls/editor.h"

namespace level {

// "Load Room DATA:": the demo variables from disk, the level at the current world's selected
// sector from the map planes in memory, the chosen numbers and music taken from it, its
// background, its tile set (rendered) and its music, then the translucency table.
void loadRoomData(Editor& editor);
// "Load Everything:": the world highlighted in the list from disk, then as loadRoomData.
void loadEverything(Editor& editor);

// "--BackG:", "--Tiles:", "--Music:": the chosen number or character goes into the level's
// settings and that one picture (with the table) or the music is loaded. A music that cannot
// be loaded is taken back like a picture: the level keeps its character and its own music.
void loadChosenBackground(Editor& editor);
void loadChosenTileSet(Editor& editor);
void loadChosenMusic(Editor& editor);
// The music the level's settings name. A level whose music character is none of the 36 has
// no music: what played stops. "" when done, else the failure's text.
std::string loadLevelMusicOf(LevelData& data);

} // namespace level
