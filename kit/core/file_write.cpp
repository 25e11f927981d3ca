// Whole-file writes that never leave a half-written file behind.
#include "kit/kit.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kit {

namespace {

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

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A fresh name beside the target, so that the rename stays on one file system; O_EXCL makes
// sure no other file is taken over.
int createTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    const std::string base = path.substr(path.rfind('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folderOf(path) + "/." + base + "." + std::to_string(::getpid()) + "." +
                    std::to_string(counter++) + ".tmp";
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

bool readTail(const std::string& path, size_t from, std::vector<uint8_t>& tail) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    const std::vector<uint8_t> old{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
    if (file.bad()) return false;
    if (old.size() > from) tail.assign(old.begin() + std::ptrdiff_t(from), old.end());
    return true;
}

bool replace(const std::string& path, const uint8_t* bytes, size_t size, bool keepTail) {
    if (path.empty()) return false; // a name the kit cannot place (another drive)
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return false;
        // A file without write permission is read-only, also to a user (root) the system
        // would let through: the rename must not replace it.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
            return false;
    }
    std::vector<uint8_t> tail;
    if (exists && keepTail && !readTail(path, size, tail)) return false;

    std::string temporary;
    const int descriptor = createTemporary(path, temporary);
    if (descriptor < 0) return false;
    bool written =
        writeAll(descriptor, bytes, size) && writeAll(descriptor, tail.data(), tail.size());
    if (written && exists) written = ::fchmod(descriptor, old.st_mode & 07777) == 0;
    if (written) written = ::fsync(descriptor) == 0;
    if (::close(descriptor) != 0) written = false;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder); // the rename itself reaches the disk
        ::close(folder);
    }
    return true;
}

} // namespace

int writeFile(std::string_view dosPath, const uint8_t* bytes, size_t size, bool keepTail) {
    const Status status =
        replace(hostPath(dosPath), bytes, size, keepTail) ? Status::Ok : Status::FileWriteError;
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace kit
