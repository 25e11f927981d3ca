#include "music/store/host_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <vector>

namespace music {

namespace {

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A fresh name beside the target; O_EXCL makes sure no other file is taken over.
int createTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(path);
    const std::string base = path.substr(path.rfind('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + base + "." + std::to_string(::getpid()) + "." +
                    std::to_string(counter++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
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

} // namespace

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool readFileStart(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (!isRegularFile(path)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.resize(maxSize);
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(maxSize));
    bytes.resize(size_t(file.gcount()));
    return !file.bad();
}

bool replaceFile(const std::string& path, std::span<const uint8_t> bytes, bool keepTail) {
    if (path.empty()) return false; // a name the kit cannot place (another drive)
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return false;
        // A file without write permission is read-only, also to a user (root) the system
        // would let through.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
            return false;
    }
    std::vector<uint8_t> tail;
    if (exists && keepTail && !readTail(path, bytes.size(), tail)) return false;

    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) return false;
    bool written =
        writeAll(fd, bytes.data(), bytes.size()) && writeAll(fd, tail.data(), tail.size());
    if (written && exists) written = ::fchmod(fd, old.st_mode & 07777) == 0;
    if (written) written = ::fsync(fd) == 0;
    if (::close(fd) != 0) written = false;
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

} // namespace music
