#include "tools/wav2kit/sample_conversion.h"

#include <fcntl.h>
#include <samplerate.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include "kit/sound/mixer.h"

namespace wav2kit {

namespace {

// Frames past the last kept output sample that the resampler still reads for its filter.
constexpr long long ResamplerTail = 4096;

struct SoundFile {
    SNDFILE* file = nullptr;
    int descriptor = -1; // the input file's, when it is not standard input
    ~SoundFile() {
        if (file != nullptr) sf_close(file);
        if (descriptor >= 0) ::close(descriptor);
    }
};

// Standard input for "-", else only a regular file: a FIFO or a device would wait for a
// writer, or never end. Opened without waiting and checked on the open descriptor, so nothing
// can be put in its place between the check and the reading.
bool openInput(const std::string& path, SF_INFO& info, SoundFile& input, std::string& error) {
    if (path == "-") {
        input.file = sf_open(path.c_str(), SFM_READ, &info);
    } else {
        input.descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (input.descriptor < 0) {
            error = std::string("cannot open it (") + std::strerror(errno) + ")";
            return false;
        }
        struct stat status {};
        if (::fstat(input.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            error = "it is not a regular file";
            return false;
        }
        ::fcntl(input.descriptor, F_SETFL, ::fcntl(input.descriptor, F_GETFL) & ~O_NONBLOCK);
        input.file = sf_open_fd(input.descriptor, SFM_READ, &info, SF_FALSE);
    }
    if (input.file == nullptr)
        error = std::string("cannot read it as a sound file (") + sf_strerror(nullptr) + ")";
    return input.file != nullptr;
}

// Reads at most `frames` frames, mixed down to mono by the mean of the channels. The block
// read at a time is no larger than the frames wanted: a file may claim 1024 channels.
std::vector<float> readMono(SNDFILE* file, int channels, long long frames) {
    std::vector<float> mono;
    const long long blockFrames = std::min<long long>(4096, frames);
    std::vector<float> block(static_cast<size_t>(std::max<long long>(blockFrames, 0) * channels));
    while (static_cast<long long>(mono.size()) < frames) {
        const sf_count_t wanted = std::min(blockFrames, frames - (long long)mono.size());
        const sf_count_t got = sf_readf_float(file, block.data(), wanted);
        if (got <= 0) break;
        for (sf_count_t frame = 0; frame < got; ++frame) {
            float sum = 0;
            for (int channel = 0; channel < channels; ++channel)
                sum += block[static_cast<size_t>(frame * channels + channel)];
            mono.push_back(sum / float(channels));
        }
    }
    return mono;
}

// The resampler's state holds a buffer of some 360 KB for the best sinc filter: it is made once
// per thread and reset for each sound, so many short sounds cost no more than their samples.
SRC_STATE* resampler(int& problem) {
    thread_local const std::unique_ptr<SRC_STATE, SRC_STATE* (*)(SRC_STATE*)> state(
        src_new(SRC_SINC_BEST_QUALITY, 1, &problem), src_delete);
    if (state != nullptr) problem = src_reset(state.get());
    return state.get();
}

} // namespace

bool convertSample(const std::string& inputPath, const ConversionOptions& options,
                   Conversion& result) {
    result = Conversion{};
    SF_INFO info{};
    SoundFile input;
    if (!openInput(inputPath, info, input, result.error)) return false;
    if (info.channels < 1 || info.samplerate < 1) {
        result.error = "it holds no sound";
        return false;
    }
    result.inputRate = info.samplerate;
    result.inputChannels = info.channels;
    result.inputFrames = info.frames;
    const double ratio = double(options.rate) / info.samplerate;
    result.fullLength = static_cast<long long>(std::ceil(double(info.frames) * ratio));
    const long long keep = std::min<long long>(result.fullLength, kit::sound::MaxSoundBytes);
    // Only the part that will be kept is read, so an hour-long file costs no more than a clip.
    const long long framesNeeded =
        std::min<long long>(info.frames, static_cast<long long>(keep / ratio) + ResamplerTail);
    std::vector<float> mono = readMono(input.file, info.channels, framesNeeded);
    if (mono.empty()) {
        result.error = "it holds no sound";
        return false;
    }

    // Room for the kept samples only: the resampler stops there, past the filter's look-ahead.
    std::vector<float> resampled(
        std::min(static_cast<size_t>(std::ceil(double(mono.size()) * ratio)), size_t(keep)) + 16);
    SRC_DATA data{};
    data.data_in = mono.data();
    data.input_frames = long(mono.size());
    data.data_out = resampled.data();
    data.output_frames = long(resampled.size());
    data.src_ratio = ratio;
    // The input ends here (all of it, or as much as is kept): flush the filter.
    data.end_of_input = 1;
    int problem = 0;
    SRC_STATE* state = resampler(problem);
    if (problem == 0) problem = src_process(state, &data);
    if (problem != 0) {
        result.error = std::string("cannot resample it (") + src_strerror(problem) + ")";
        return false;
    }
    resampled.resize(std::min<size_t>(size_t(data.output_frames_gen), size_t(keep)));

    float gain = 1;
    if (options.normalize) {
        float peak = 0;
        for (float value : resampled) peak = std::max(peak, std::abs(value));
        if (peak > 0) gain = 1 / peak;
    }
    result.samples.reserve(resampled.size());
    for (float value : resampled) {
        const long level = std::lround(128 + 127 * std::clamp(value * gain, -1.0f, 1.0f));
        result.samples.push_back(static_cast<uint8_t>(level));
    }
    return true;
}

} // namespace wav2kit
