// Readers of sample data for the sound slots: WAV files and raw byte ranges.
#pragma once

#include "kit/kit.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kit::sound {

constexpr int MaxWavRate = 23000;

// Takes the samples out of a WAV file's bytes, accepting the one kind the mixer plays:
// RIFF/WAVE with a PCM "fmt " chunk (format 1), mono, 8-bit unsigned, 1..23000 Hz, and a
// "data" chunk of at most 65535 bytes. Other chunks are skipped wherever they stand. Ok fills
// `samples`; otherwise BadFileFormat, SoundTooLarge, or FileReadError for a file cut short,
// and `samples` is left as it was.
Status parseWav(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>& samples);

// The bytes of a WAV file parseWav accepts: RIFF/WAVE, PCM, mono, 8-bit unsigned at `rate`
// Hz (1..MaxWavRate), with the samples as its one "data" chunk (at most 65535 of them).
std::vector<uint8_t> playableWavBytes(const std::vector<uint8_t>& samples, int rate);

// parseWav of the file named by a DOS path (UnableToOpenFile when it cannot be opened).
Status readWav(std::string_view dosPath, std::vector<uint8_t>& samples);

// Reads `length` bytes (at most 65535) from `offset` of the file named by a DOS path.
// Same contract as readWav; a range past the end of the file is a FileReadError.
Status readRaw(std::string_view dosPath, long offset, long length, std::vector<uint8_t>& samples);

} // namespace kit::sound
