// wav2kit's reader over arbitrary bytes (through a file, as the command reads it): a
// converted sound within the kit's limit, or a message, never a crash or a hang.
#include "tools/wav2kit/sample_conversion.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string path = "/tmp/fuzz_sound_file_" + std::to_string(::getpid());

// One file rewritten in place for every input and cut only when the input is shorter than the
// last, so an input costs two calls rather than a file made and removed; removed at the end.
void writeInput(const uint8_t* data, size_t size) {
    static const int descriptor = [] {
        std::atexit([] { ::unlink(path.c_str()); });
        return ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }();
    static size_t written = 0;
    if (descriptor < 0 || (size < written && ::ftruncate(descriptor, off_t(size)) != 0) ||
        ::pwrite(descriptor, data, size, 0) != ssize_t(size))
        __builtin_trap();
    written = size;
}

} // namespace

// Inputs of at most 64 bytes unless -max_len says otherwise: room for the short headers (WAV,
// AIFF, AU, raw MPEG) with frames behind them and every value of theirs that reaches the
// conversion. Each decoded frame costs some 300 taps of the best sinc filter, and an MPEG frame
// of a few bytes decodes to hundreds, so longer inputs only take the same paths more slowly.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments(*argv, *argv + *argc);
    for (const char* argument : arguments)
        if (std::strncmp(argument, "-max_len=", 9) == 0) return 0;
    static char maxLength[] = "-max_len=64";
    arguments.insert(arguments.begin() + 1, maxLength);
    arguments.push_back(nullptr);
    *argc = int(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    writeInput(data, size);
    wav2kit::Conversion result;
    const bool done = wav2kit::convertSample(path, {11025, true}, result);
    if (done && result.samples.size() > 65535) __builtin_trap();
    if (!done && result.error.empty()) __builtin_trap(); // a refusal always says why
    return 0;
}
