// The sound slots' WAV reader over arbitrary bytes: a result or a status, never a crash.
#include "kit/sound/wav_file.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<uint8_t> samples;
    if (kit::sound::parseWav(data, size, samples) == kit::Status::Ok && samples.size() > 65535)
        __builtin_trap(); // an accepted sound never exceeds a slot
    return 0;
}
