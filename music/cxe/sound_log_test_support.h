// Test support: mixer calls recorded as "pass: call operands" lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "music/cxe/sound_calls.h"

namespace music {

// Records mixer calls as text and keeps a simple picture of which voices sound, so playback can be
// tested without a mixer. loggingSoundCalls returns functions that write to the one log behind
// soundLog(). That log outlives a single test, so call reset() before each one, and move `pass` on
// between passes so that lines carry the right number.
struct SoundLog {
    int pass = 0;
    std::vector<std::string> lines;
    // Indexed by voice number from 1; entry 0 is unused.
    std::array<bool, kit::Voices + 1> sounding{};

    void reset() {
        pass = 0;
        lines.clear();
        sounding.fill(false);
    }
    void nextPass() { ++pass; }
    void add(const std::string& call) { lines.push_back(std::to_string(pass) + ": " + call); }
    const std::vector<std::string>& all() const { return lines; }
    // The lines of one call ("play", "stop", "volume", "frequency").
    std::vector<std::string> calls(const std::string& name) const {
        std::vector<std::string> matching;
        for (const std::string& line : lines)
            if (line.find(": " + name + " ") != std::string::npos) matching.push_back(line);
        return matching;
    }
};

inline SoundLog& soundLog() {
    static SoundLog log;
    return log;
}

inline bool validVoice(int voice) {
    return voice >= 1 && voice <= kit::Voices;
}

inline SoundCalls loggingSoundCalls() {
    SoundCalls calls;
    // A lambda without captures converts to a plain function pointer, which is why these reach the
    // log through soundLog().
    calls.playSound = [](int slot, int voice, int frequency, int loop) {
        soundLog().add("play " + std::to_string(slot) + " " + std::to_string(voice) + " " +
                       std::to_string(frequency) + " " + std::to_string(loop));
        // A voice then counts as sounding until it is stopped, however short its sound. A voice
        // out of range is logged but not marked.
        if (validVoice(voice)) soundLog().sounding[size_t(voice)] = true;
    };
    calls.stopVoice = [](int voice) {
        soundLog().add("stop " + std::to_string(voice));
        if (validVoice(voice)) soundLog().sounding[size_t(voice)] = false;
    };
    calls.setVoiceVolume = [](int voice, int volume) {
        soundLog().add("volume " + std::to_string(voice) + " " + std::to_string(volume));
    };
    calls.setVoiceFrequency = [](int voice, int frequency) {
        soundLog().add("frequency " + std::to_string(voice) + " " + std::to_string(frequency));
    };
    calls.voicePlaying = [](int voice) {
        return validVoice(voice) && soundLog().sounding[size_t(voice)];
    };
    return calls;
}

} // namespace music
