// The level's music: the CXE file named by settings word 8, its samples in sound slots
// 22..37, its bytecode in layers 14..16, played one step per pass on voices 13..28 by the
// same bytecode machine as the music editor's player.
#pragma once

#include <array>
#include <string>

#include "music/cxe/cxe_machine.h"
#include "music/cxe/pitch_table.h"

namespace level {

struct LevelData;

constexpr int MusicFirstSlot = 22;  // samples 0..15 of the file
constexpr int MusicFirstVoice = 13; // music voice v is kit voice 13 + v
constexpr int MusicVoices = 16;
constexpr int MusicFullVolume = 63;
// Settings word 8 holds the code of one of these; a code below '0' names no music.
constexpr char MusicNames[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct LevelMusic {
    music::CxeMachine machine; // position, LoopVal and wait counter
    bool on = false;           // the music flag: the toolbar's music cell and F9
    bool soundPresent = false; // set by start-up once the sound card is installed
};

// "MUSIC\" + the character + ".CXE".
std::string musicFile(int character);

// Loads the music named by `character` when sound is present: stops every voice, clears the
// store, checks the file, loads its samples and bytecode, and turns the music on from the
// start. Without sound it only checks the file and its samples, touching nothing. A character
// code below '0' does nothing, so the music that plays goes on. Returns "" when done, else the
// failure's text ("Music file not found: ", "Invalid file: " or "Sound file missing: ... in
// music file: "); with sound the music is then off.
std::string loadMusic(LevelMusic& music, int character, const music::PitchTableType& pitchTable);
// The level's own music (settings word 8) at start-up; a failure is a fatal error. False after
// one. A level whose character is none of MusicNames has no music, and without sound nothing
// is loaded or checked.
bool loadLevelMusic(LevelData& data);

// One tick of the player; nothing while the music or the sound is off. The end of the piece
// (operation 0, or a run or jump past the store) stops the music.
void musicStep(LevelMusic& music);
// Stops voices 13..28 at full volume and turns the music off at its start.
void stopMusic(LevelMusic& music);
// The toolbar's music cell and F9: off stops the music, on restarts it from its first byte.
// Nothing happens without sound.
void toggleMusic(LevelMusic& music);

// One pass inside a long computation: waits for a retrace and runs one music step, so the
// music keeps its tempo.
void musicPass(LevelData& data);

} // namespace level
