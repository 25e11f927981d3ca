// Test support: the level editor's kit with the mixer, CXE and WAV files, and the sound calls
// of the music as "pass: call operands" lines, counted by the kit's passes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/scratch_folder.h"
#include "kit/kit.h"
#include "kit/sound/wav_file.h"
#include "level/data/fatal_error.h"
#include "level/data/level_data.h"
#include "level/data/level_music.h"
#include "music/cxe/cxe_test_support.h"
#include "music/cxe/pitch_table.h"

namespace level::test {

using kit::testing::readBytes;
using kit::testing::writeBytes;

// An 8-bit mono PCM WAV holding `samples`.
inline std::vector<uint8_t> wav(const std::vector<uint8_t>& samples) {
    return kit::sound::playableWavBytes(samples, 22050);
}

// A rising ramp long enough to sound through several passes.
inline std::vector<uint8_t> ramp(int count) {
    std::vector<uint8_t> samples;
    for (int i = 0; i < count; ++i) samples.push_back(uint8_t(129 + i % 100));
    return samples;
}

using music::testing::cxeFileBytes;

// Sound calls as "pass: call operands", the pass counted by the kit.
inline std::vector<std::string>& calls() {
    static std::vector<std::string> lines;
    return lines;
}
inline void logCall(const std::string& call) {
    calls().push_back(std::to_string(kit::passCount()) + ": " + call);
}
inline std::vector<std::string> callsOf(const std::string& name) {
    std::vector<std::string> matching;
    for (const std::string& line : calls())
        if (line.find(": " + name + " ") != std::string::npos) matching.push_back(line);
    return matching;
}
inline music::SoundCalls loggedKitCalls() {
    music::SoundCalls sound;
    sound.playSound = [](int slot, int voice, int frequency, int loop) {
        logCall("play " + std::to_string(slot) + " " + std::to_string(voice) + " " +
                std::to_string(frequency) + " " + std::to_string(loop));
        kit::playSound(slot, voice, frequency, loop);
    };
    sound.stopVoice = [](int voice) {
        logCall("stop " + std::to_string(voice));
        kit::stopVoice(voice);
    };
    sound.setVoiceVolume = [](int voice, int volume) {
        logCall("volume " + std::to_string(voice) + " " + std::to_string(volume));
        kit::setVoiceVolume(voice, volume);
    };
    sound.setVoiceFrequency = [](int voice, int frequency) {
        logCall("frequency " + std::to_string(voice) + " " + std::to_string(frequency));
        kit::setVoiceFrequency(voice, frequency);
    };
    return sound;
}

inline std::vector<std::string>& fatalTexts() {
    static std::vector<std::string> texts;
    return texts;
}

// The editor's kit (18 layers, 38 sound slots) with the mixer installed, headless, in a
// scratch folder holding MUSIC\ with two samples, and a LevelData with sound present.
class MusicKit : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::initOffline(EditorLayers, 38), 0);
        std::filesystem::create_directories(folder.path / "MUSIC");
        writeBytes(folder.path / "MUSIC" / "RAMP.WAV", wav(ramp(2000)));
        writeBytes(folder.path / "MUSIC" / "LOW.WAV", wav(std::vector<uint8_t>(2000, 28)));
        data = std::make_unique<LevelData>();
        data->pitchTable = music::buildPitchTable();
        data->music.soundPresent = true;
        data->music.machine.sound = loggedKitCalls();
        calls().clear();
        fatalTexts().clear();
        setFatalHandler([](std::string_view text) { fatalTexts().emplace_back(text); });
    }
    void TearDown() override {
        setFatalHandler(nullptr);
        kit::close();
    }

    void writeMusic(char name, const std::vector<uint8_t>& bytes) {
        writeBytes(folder.path / "MUSIC" / (std::string(1, name) + ".CXE"), bytes);
    }
    bool load(char name) {
        data->settings.musicName = int16_t(name);
        return loadLevelMusic(*data);
    }
    // Passes as the editor's loop ends them: the retrace, then one music step.
    void passes(int count) {
        for (int i = 0; i < count; ++i) musicPass(*data);
    }
    // The output of `count` passes, captured from the next one on.
    std::vector<int16_t> renderedPasses(int count) { return renderedPasses(data->music, count); }
    std::vector<int16_t> renderedPasses(LevelMusic& music, int count) {
        const auto file = folder.path / "take.wav";
        EXPECT_EQ(kit::startCapture(file.string()), 0);
        for (int i = 0; i < count; ++i) {
            musicStep(music);
            kit::waitRetrace(1);
        }
        EXPECT_EQ(kit::stopCapture(), 0);
        const std::vector<uint8_t> bytes = readBytes(file);
        std::vector<int16_t> samples;
        for (size_t at = 44; at + 1 < bytes.size(); at += 2)
            samples.push_back(int16_t(bytes[at] | bytes[at + 1] << 8));
        return samples;
    }

    kit::testing::ScratchFolder folder{"level_music"};
    std::unique_ptr<LevelData> data;
};

} // namespace level::test
