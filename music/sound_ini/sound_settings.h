// SOUND.INI: the sound card settings the game's set-up program writes.
#pragma once

#include <string>
#include <string_view>

namespace music {

constexpr char RunSetupText[] = "Run SETUP for sound";
constexpr char SoundOffText[] = "Turn the sound on in SETUP";

struct SoundSettingsResult {
    bool ok = false;
    std::string error; // the fatal text when !ok
    int soundOn = 0;
    int port = 0; // ready for the mixer: 220 in the file is 0x220; -1 = from BLASTER
    int irq = 0;  // -1 = from BLASTER
    int dma = 0;  // -1 = from BLASTER
};

// Reads the four settings from the text of the file: integers separated by commas, blanks
// or line breaks. Fewer than four numbers or a word that is not a number fail with
// RunSetupText; a first value of 0 fails with SoundOffText.
SoundSettingsResult parseSoundSettings(std::string_view text);

// Reads the file (a DOS path, normally "SOUND.INI" in the start-up directory). A missing or
// unreadable file fails with RunSetupText like an empty one. Installing the mixer and the
// fatal path are the caller's.
SoundSettingsResult ReadSoundSettings(std::string_view dosPath);

} // namespace music
