// The choices of mode 0 as the level settings hold them: picture numbers as two decimal
// digit characters, the music as one character of MusicNames.
#pragma once

#include "level/data/level_settings.h"

namespace level {

constexpr int PictureChoices = 50; // "00".."49"
constexpr int MusicChoices = 36;
// Word 63 of a level whose music character is none of MusicNames: the level has no music.
constexpr int NoMusicChoice = -1;

// The number the two digit characters write; 0 when they are not digits, so that stepping
// starts from "00".
int pictureNumber(const PictureDigits& digits);
// The two characters of `number` written with two digits (zero-padded).
void setPictureNumber(PictureDigits& digits, int number);

// The position of `character` in MusicNames (0..35), or NoMusicChoice.
int musicChoice(int character);
// The character code of choice 0..35.
int musicCharacter(int choice);

// A step of the arrows: `value` + `step` (1 or -1) wrapped to 0 .. count - 1. From
// NoMusicChoice the first step up gives 0 and the first step down count - 1.
int stepChoice(int value, int step, int count);

} // namespace level
