// Whole-file reads that never block and never take more memory than the caller allows.
#include "kit/kit.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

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

std::vector<OverlayFile> overlay;

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

const OverlayFile* overlayFile(std::string_view dosPath) {
    if (overlay.empty()) return nullptr;
    const std::string name = upperCase(dosPath);
    for (const OverlayFile& file : overlay)
        if (upperCase(file.name) == name) return &file;
    return nullptr;
}

int finish(Status status) {
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace

int readFile(std::string_view dosPath, size_t limit, std::vector<uint8_t>& bytes) {
    if (const OverlayFile* file = overlayFile(dosPath)) {
        const size_t most = limit == SIZE_MAX ? limit : limit + 1;
        bytes.assign(file->bytes.begin(),
                     file->bytes.begin() + std::ptrdiff_t(std::min(most, file->bytes.size())));
        return finish(Status::Ok);
    }
    return finish(readRegular(hostPath(dosPath), limit, bytes));
}

void setReadOverlay(std::vector<OverlayFile> files) {
    overlay = std::move(files);
}

void clearReadOverlay() {
    overlay.clear();
}

int readHostFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
    return finish(readRegular(path, limit, bytes));
}

} // namespace kit
