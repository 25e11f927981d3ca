// Fixtures shared by the sound tests.
#pragma once

#include "kit/core/scratch_folder.h"

#include "kit/kit.h"
#include "kit/sound/audio_output.h"

#include <gtest/gtest.h>

#include <optional>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kit::sound::testing {

// The kit opened headless with 17 sound slots and the mixer installed at 0x220/5/1, in a fresh
// folder that is the current directory while the test runs.
class SoundKit : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch.emplace("sound_test_files");
        home = scratch->home;
        folder = scratch->path;
        backend::addSubsystem(soundSubsystem());
        ASSERT_EQ(init(1, 17, 0), 0);
        ASSERT_EQ(installSound(true, Voices, MixRate, 0x220, 5, 1), 0);
    }
    void TearDown() override {
        close();
        scratch.reset();
    }

    static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        kit::testing::writeBytes(path, bytes);
    }
    static std::vector<uint8_t> read(const std::string& path) {
        return kit::testing::readBytes(path);
    }

    // Loads `samples` into the slot through a raw file.
    void loadSamples(int slot, const std::vector<uint8_t>& samples) {
        write("samples.raw", samples);
        ASSERT_EQ(loadRaw(slot, "samples.raw", 0, static_cast<long>(samples.size())), 0);
    }

    std::optional<kit::testing::ScratchFolder> scratch;
    std::filesystem::path home, folder;
};

// The 16-bit samples of a WAV file the kit wrote: everything after its 44-byte header.
inline std::vector<int16_t> wavSamples(const std::vector<uint8_t>& file) {
    std::vector<int16_t> samples;
    for (std::size_t at = 44; at + 1 < file.size(); at += 2)
        samples.push_back(static_cast<int16_t>(file[at] | file[at + 1] << 8));
    return samples;
}

// The mix of one voice at full volume for a sample byte.
inline int16_t fullVolume(uint8_t sample) {
    return static_cast<int16_t>((sample - 128) * 64);
}

// Bytes of a RIFF chunk, padded to an even length.
inline std::vector<uint8_t> chunk(const char* id, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> bytes(id, id + 4);
    const uint32_t size = static_cast<uint32_t>(payload.size());
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(size >> shift));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    if (size & 1u) bytes.push_back(0);
    return bytes;
}

inline std::vector<uint8_t> formatChunk(uint16_t format, uint16_t channels, uint32_t rate,
                                        uint16_t bits) {
    const uint16_t frameBytes = static_cast<uint16_t>(channels * bits / 8);
    const uint32_t byteRate = rate * frameBytes;
    const std::vector<uint8_t> payload = {uint8_t(format),         uint8_t(format >> 8),
                                          uint8_t(channels),       uint8_t(channels >> 8),
                                          uint8_t(rate),           uint8_t(rate >> 8),
                                          uint8_t(rate >> 16),     uint8_t(rate >> 24),
                                          uint8_t(byteRate),       uint8_t(byteRate >> 8),
                                          uint8_t(byteRate >> 16), uint8_t(byteRate >> 24),
                                          uint8_t(frameBytes),     uint8_t(frameBytes >> 8),
                                          uint8_t(bits),           uint8_t(bits >> 8)};
    return chunk("fmt ", payload);
}

// A RIFF/WAVE file of the given chunks.
inline std::vector<uint8_t> riffWave(const std::vector<std::vector<uint8_t>>& chunks) {
    std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    std::vector<uint8_t> file = chunk("RIFF", body);
    return file;
}

} // namespace kit::sound::testing
