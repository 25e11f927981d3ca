// The level editor's music player on arbitrary bytecode: the input is the music of a CXE file
// with no samples, loaded as a level's music is and played for ten passes. The
// player never leaves its voices (13..28), its sound slots (22..37) or its store.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/kit.h"
#include "kit/port/port.h"
#include "level/data/level_music.h"
#include "music/cxe/cxe_format.h"

namespace {

// A pass runs up to 65536 instructions of a music that never waits, so ten passes already take
// every path a longer run would.
constexpr int Passes = 10;
constexpr char MusicName = 'Z';

void checkVoice(int voice) {
    if (voice < level::MusicFirstVoice || voice >= level::MusicFirstVoice + level::MusicVoices)
        __builtin_trap();
}

// Opens the kit headless with sound in a scratch folder once; the file is written there.
const std::filesystem::path& musicFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path game = std::filesystem::temp_directory_path() /
                                           ("fuzz_level_music_" + std::to_string(::getpid()));
        std::filesystem::create_directories(game / "MUSIC");
        std::filesystem::current_path(game);
        kit::port::Options options;
        options.headless = true;
        std::string error;
        if (!kit::port::apply(options, error) || kit::init(16, 38, 0) != 0 ||
            kit::installSound(true, kit::Voices, kit::MixRate, 0x220, 5, 1) != 0)
            __builtin_trap();
        std::atexit([] {
            kit::close();
            std::filesystem::remove_all(std::filesystem::current_path());
        });
        return game;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    musicFolder();
    {
        // The header: the magic and sixteen empty sample names; the input is the bytecode.
        std::string header(music::CxeHeaderSize, '\0');
        std::memcpy(header.data(), music::CxeMagic, music::CxeMagicSize);
        std::ofstream file("MUSIC/Z.CXE", std::ios::binary | std::ios::trunc);
        file << header;
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    static const music::PitchTableType pitchTable = music::buildPitchTable();
    static level::LevelMusic player;
    player = level::LevelMusic{};
    player.soundPresent = true;
    player.machine.sound.playSound = [](int slot, int voice, int frequency, int loop) {
        checkVoice(voice);
        if (slot < level::MusicFirstSlot || slot >= level::MusicFirstSlot + level::MusicVoices)
            __builtin_trap();
        kit::playSound(slot, voice, frequency, loop);
    };
    player.machine.sound.stopVoice = [](int voice) {
        if (voice < 1 || voice > kit::Voices) __builtin_trap();
        kit::stopVoice(voice);
    };
    player.machine.sound.setVoiceVolume = [](int voice, int volume) {
        checkVoice(voice);
        kit::setVoiceVolume(voice, volume);
    };
    player.machine.sound.setVoiceFrequency = [](int voice, int frequency) {
        checkVoice(voice);
        kit::setVoiceFrequency(voice, frequency);
    };
    if (!level::loadMusic(player, MusicName, pitchTable).empty()) __builtin_trap();
    for (int pass = 0; pass < Passes && player.on; ++pass) {
        kit::waitRetrace(1);
        level::musicStep(player);
        if (player.machine.pointer > music::CxeStoreBytes) __builtin_trap();
    }
    return 0;
}
