// Whole-file reads that never block and never take more memory than the caller allows.
#include "kit/kit.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace kit {

namespace {

constexpr size_t FirstChunk = 64 * 1024;

Status readRegular(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (path.empty()) return Status::UnableToOpenFile; // a name the kit cannot place
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return Status::UnableToOpenFile;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return Status::UnableToOpenFile;
    }
    const size_t most = limit == SIZE_MAX ? limit : limit + 1;
    // The size is only a hint (the file may change while it is read), so the buffer grows
    // as bytes arrive, never past `most`.
    const size_t expected = static_cast<size_t>(std::max<off_t>(info.st_size, 0));
    bytes.resize(std::min(most, expected + 1)); // one more shows the end straight away
    size_t got = 0;
    Status status = Status::Ok;
    for (;;) {
        if (got == bytes.size()) {
            if (got >= most) break;
            bytes.resize(std::min(most, std::max(FirstChunk, got * 2)));
        }
        const ssize_t count = ::read(descriptor, bytes.data() + got, bytes.size() - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            status = Status::FileReadError;
            break;
        }
        if (count == 0) break;
        got += static_cast<size_t>(count);
    }
    ::close(descriptor);
    bytes.resize(status == Status::Ok ? got : 0);
    return status;
}

int finish(Status status) {
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace

int readFile(std::string_view dosPath, size_t limit, std::vector<uint8_t>& bytes) {
    return finish(readRegular(hostPath(dosPath), limit, bytes));
}

int readHostFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
    return finish(readRegular(path, limit, bytes));
}

} // namespace kit
