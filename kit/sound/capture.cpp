#include "kit/sound/capture.h"

#include "kit/core/file_replace.h"
#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/sound/renderer.h"

#include <unistd.h>

namespace kit::sound {

namespace {

constexpr long HeaderSize = 44;

// The capture goes to a temporary beside the target, renamed over it when the capture stops:
// a full disk, a kill or a crash mid-render leaves the old file as it was.
FileReplacement file;
bool open = false;
uint32_t dataBytes = 0;
bool writeFailed = false;

void put16(uint8_t* target, uint32_t value) {
    target[0] = static_cast<uint8_t>(value);
    target[1] = static_cast<uint8_t>(value >> 8);
}
void put32(uint8_t* target, uint32_t value) {
    put16(target, value);
    put16(target + 2, value >> 16);
}

// RIFF/WAVE header of a PCM 16-bit mono MixRate file holding `bytes` bytes of samples.
bool writeHeader(uint32_t bytes) {
    uint8_t header[HeaderSize] = {'R', 'I', 'F', 'F', 0,   0,   0,  0, 'W', 'A',
                                  'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0,   0};
    put32(header + 4, 36 + bytes);
    put16(header + 20, 1); // PCM
    put16(header + 22, 1); // mono
    put32(header + 24, MixRate);
    put32(header + 28, MixRate * 2); // bytes per second
    put16(header + 32, 2);           // bytes per frame
    put16(header + 34, 16);          // bits per sample
    header[36] = 'd', header[37] = 'a', header[38] = 't', header[39] = 'a';
    put32(header + 40, bytes);
    return ::pwrite(file.descriptor, header, HeaderSize, 0) == HeaderSize;
}

int finish(Status status) {
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace

void drainCapture() {
    if (!open) return;
    int16_t samples[1024];
    uint8_t bytes[sizeof samples];
    while (const std::size_t count = takeCapturedSamples(samples, std::size(samples))) {
        for (std::size_t i = 0; i < count; ++i)
            put16(bytes + 2 * i, static_cast<uint16_t>(samples[i]));
        if (!writeFailed && !writeReplacement(file, bytes, 2 * count)) writeFailed = true;
        dataBytes += static_cast<uint32_t>(2 * count);
    }
}

bool capturing() {
    return open;
}

} // namespace kit::sound

namespace kit {

// The public face of the capture above.
using namespace sound;

int startCapture(const std::string& hostPath) {
    if (open) stopCapture();
    if (!beginReplacement(hostPath, file)) return finish(Status::FileWriteError);
    open = true;
    dataBytes = 0;
    writeFailed = !writeHeader(0) || ::lseek(file.descriptor, HeaderSize, SEEK_SET) != HeaderSize;
    discardCapturedSamples();
    setCaptureFeed(true);
    return finish(Status::Ok);
}

int stopCapture() {
    if (!open) return 0;
    setCaptureFeed(false);
    drainCapture();
    open = false;
    if (writeFailed || !writeHeader(dataBytes)) {
        abandonReplacement(file);
        return finish(Status::FileWriteError);
    }
    return finish(commitReplacement(file) ? Status::Ok : Status::FileWriteError);
}

} // namespace kit
