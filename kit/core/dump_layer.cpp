#include "kit/kit.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace kit {

namespace {

// Screen dump header: 0xFD, segment 0xA000, offset 0, length 64000.
constexpr std::array<uint8_t, 7> DumpHeader{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA};

bool writeAll(int descriptor, const uint8_t* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// A new file beside the target, so that the final rename stays on one file system.
int createTemporary(const std::string& target, std::string& temporary) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "." + name + "." + std::to_string(::getpid()) + "." +
                    std::to_string(attempt) + ".tmp";
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

bool writeDump(const std::string& target, const uint8_t* screen) {
    std::string temporary;
    const int descriptor = createTemporary(target, temporary);
    if (descriptor < 0) return false;
    bool done = writeAll(descriptor, DumpHeader.data(), DumpHeader.size()) &&
                writeAll(descriptor, screen, LayerSize) && ::fsync(descriptor) == 0;
    done = ::close(descriptor) == 0 && done;
    done = done && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!done) std::remove(temporary.c_str());
    return done;
}

} // namespace

int dumpLayer(int layer, std::string_view file) {
    if (!mapLayer(layer) || !mapLayer(Screen)) return static_cast<int>(Status::BadLayer);
    copyLayer(layer, Screen);
    const std::string target = hostPath(file);
    const Status status = !target.empty() && writeDump(target, mapLayer(Screen))
                              ? Status::Ok
                              : Status::FileWriteError;
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace kit
