#include "level/data/level_music.h"

#include <algorithm>
#include <vector>

#include "kit/kit.h"
#include "level/data/fatal_error.h"
#include "level/data/level_data.h"
#include "level/data/master_choices.h"
#include "music/cxe/cxe_format.h"

namespace level {

namespace {

constexpr char MusicFolder[] = "MUSIC\\";

music::CxePagesOut storePages() {
    music::CxePagesOut pages{};
    for (int page = 0; page < music::CxePages; ++page) {
        pages[static_cast<size_t>(page)] = kit::mapLayer(MusicLayer + page);
    }
    return pages;
}

void attachStore(LevelMusic& music) {
    const music::CxePagesOut pages = storePages();
    std::copy(pages.begin(), pages.end(), music.machine.store.pages.begin());
    // The level's player bends any of its voices to the whole 16-bit operand.
    music.machine.mapping = {MusicFirstVoice, MusicFirstSlot, false};
}

void restart(LevelMusic& music) {
    music.machine.pointer = 0;
    music.machine.countDown = 0;
    music.machine.loopVal = 0;
}

void silenceMusicVoices(const music::SoundCalls& sound) {
    for (int voice = MusicFirstVoice; voice < MusicFirstVoice + MusicVoices; ++voice) {
        sound.stopVoice(voice);
        sound.setVoiceVolume(voice, MusicFullVolume);
    }
}

} // namespace

std::string musicFile(int character) {
    return std::string(MusicFolder) + static_cast<char>(character) + ".CXE";
}

std::string loadMusic(LevelMusic& music, int character, const music::PitchTableType& pitchTable) {
    if (character < '0') return "";
    const bool sound = music.soundPresent;
    if (sound) {
        const music::SoundCalls& calls = music.machine.sound;
        for (int voice = 1; voice <= kit::Voices; ++voice) calls.stopVoice(voice);
        stopMusic(music);
        attachStore(music);
        for (int page = 0; page < music::CxePages; ++page) kit::clearLayer(MusicLayer + page);
    }

    const std::string path = musicFile(character);
    // Bytecode past the store is never played, so it is not read.
    constexpr size_t MostBytes = size_t(music::CxeHeaderSize) + music::MaxBytecodeSize;
    std::vector<uint8_t> bytes;
    // An empty file is what the editor once left behind when it looked for a missing one.
    if (kit::readFile(path, MostBytes, bytes) != 0 || bytes.empty()) {
        return "Music file not found: " + path;
    }
    // A file that ends inside its sample names keeps the names it holds; its music ends at once.
    bytes.resize(std::min(bytes.size(), MostBytes));
    music::CxeContents contents;
    if (music::readCxeBytes(bytes, contents) == music::CxeRead::NotCxe) {
        return "Invalid file: " + path;
    }

    // Without sound the file and its samples are checked all the same, so that a music chosen
    // under /NOSOUND is one the editor can start with when it has sound.
    for (int index = 0; index < MusicVoices; ++index) {
        const std::string& name = contents.sampleNames[static_cast<size_t>(index)];
        if (name.empty()) continue;
        const std::string sample = MusicFolder + name;
        // A name that would reach outside the music folder is a sample that is not there.
        if (!music::isSafeSampleName(name) ||
            (sound ? kit::loadWav(MusicFirstSlot + index, sample) : kit::checkWav(sample)) != 0) {
            return "Sound file missing: " + name + " in music file: " + path;
        }
    }
    if (!sound) return "";
    music::fillCxeStore(contents.bytecode, storePages());
    music.machine.pitchTable = pitchTable;
    restart(music);
    music.on = true;
    return "";
}

bool loadLevelMusic(LevelData& data) {
    // Without sound nothing is loaded at start-up, so /NOSOUND still starts the editor on a
    // level whose music is missing.
    if (!data.music.soundPresent) return true;
    // The same rule as mode 0: a character that is none of the 36 names no music.
    if (musicChoice(data.settings.musicName) == NoMusicChoice) return true;
    const std::string failure = loadMusic(data.music, data.settings.musicName, data.pitchTable);
    return failure.empty() || fatalError(failure);
}

void musicStep(LevelMusic& music) {
    if (!music.on || !music.soundPresent) return;
    if (music::CxeRunPass(music.machine) == music::CxeStep::End) stopMusic(music);
}

void stopMusic(LevelMusic& music) {
    silenceMusicVoices(music.machine.sound);
    restart(music);
    music.on = false;
}

void toggleMusic(LevelMusic& music) {
    if (!music.soundPresent) return;
    if (music.on) {
        stopMusic(music);
        return;
    }
    attachStore(music);
    restart(music);
    music.on = true;
}

void musicPass(LevelData& data) {
    kit::waitRetrace(1);
    musicStep(data.music);
}

} // namespace level
