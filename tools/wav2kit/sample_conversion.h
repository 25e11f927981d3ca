// Sound files as people have them (WAV of any depth, rate and channel count, FLAC, Ogg) to the
// one kind the game's kit plays: 8-bit unsigned mono PCM at 22050, 11025 or 5513 Hz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wav2kit {

constexpr int KitRates[] = {22050, 11025, 5513};

struct ConversionOptions {
    int rate = 22050;       // one of KitRates
    bool normalize = false; // the loudest sample to full scale
};

struct Conversion {
    std::vector<uint8_t> samples; // at most the kit's 65535 bytes
    int inputRate = 0;
    int inputChannels = 0;
    long long inputFrames = 0;
    long long fullLength = 0; // samples the whole input would give at the output rate
    std::string error;        // set when the input could not be read
};

// Reads the file (any format libsndfile knows), mixes its channels to mono, resamples it with
// libsamplerate, optionally normalizes, and quantizes to 8-bit unsigned. Input longer than a
// sound may be is cut after 65535 samples (fullLength tells how long it was). False with
// `error` set when the file cannot be read or holds no sound. `inputPath` "-" reads standard
// input; any other name must be a regular file.
bool convertSample(const std::string& inputPath, const ConversionOptions& options,
                   Conversion& result);

} // namespace wav2kit
