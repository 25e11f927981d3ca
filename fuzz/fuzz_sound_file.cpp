// wav2kit's reader over arbitrary bytes (through a file, as the command reads it): a
// converted sound within the kit's limit, or a message, never a crash or a hang.
#include "tools/sound_convert/sample_conversion.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/fuzz_sound_file_" + std::to_string(getpid());
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    wav2kit::Conversion result;
    const bool done = wav2kit::convertSample(path, {11025, true}, result);
    if (done && result.samples.size() > 65535) __builtin_trap();
    if (!done && result.error.empty()) __builtin_trap(); // a refusal always says why
    std::remove(path.c_str());
    return 0;
}
