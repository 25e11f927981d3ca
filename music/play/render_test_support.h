// Test support: a scratch folder as the current directory, sample files and WAV reading.
#pragma once

#include "kit/core/scratch_folder.h"
#include "kit/sound/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace music {

using kit::testing::ScratchFolder;
using kit::testing::writeBytes;

// An 8-bit mono PCM WAV of `count` bytes of `level`, as the kit's loader takes it.
inline std::vector<uint8_t> toneWav(int count, uint8_t level, int rate = 22050) {
    return kit::sound::playableWavBytes(std::vector<uint8_t>(size_t(count), level), rate);
}

// The 16-bit samples of a WAV written by the kit's capture.
inline std::vector<int16_t> readWavSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        uint32_t size = 0;
        for (int i = 3; i >= 0; --i) size = size << 8 | uint8_t(bytes[at + 4 + size_t(i)]);
        if (id == "data") {
            for (size_t s = at + 8; s + 1 < at + 8 + size && s + 1 < bytes.size(); s += 2)
                samples.push_back(int16_t(uint8_t(bytes[s]) | uint8_t(bytes[s + 1]) << 8));
            break;
        }
        at += 8 + size;
    }
    return samples;
}

inline long firstAudibleSample(const std::vector<int16_t>& samples) {
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i] != 0) return long(i);
    return -1;
}

} // namespace music
