#include "kit/core/file_replace.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string_view>

namespace kit {

namespace {

constexpr std::string_view TemporarySuffix = ".velora-tmp";

// The writer's process id in a temporary of `base` (".BASE.<pid>.<n>.velora-tmp"), or 0 when
// `name` is no such temporary.
long writerOf(std::string_view name, const std::string& base) {
    const std::string prefix = "." + base + ".";
    if (name.size() <= prefix.size() + TemporarySuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(TemporarySuffix))
        return 0;
    name.remove_prefix(prefix.size());
    name.remove_suffix(TemporarySuffix.size());
    const size_t dot = name.find('.');
    if (dot == 0 || dot == std::string_view::npos) return 0;
    long pid = 0;
    for (const char c : name.substr(0, dot)) {
        if (c < '0' || c > '9' || pid > 100'000'000) return 0;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : name.substr(dot + 1))
        if (c < '0' || c > '9') return 0;
    return pid;
}

// A kill or a crash mid-write leaves its temporary; the next write of the target removes it.
// Temporaries of running writers (another save of the same file right now) are left alone.
void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string base = baseOf(path);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const long pid = writerOf(entry->d_name, base);
        if (pid <= 0) continue;
        if (pid != ::getpid() && !processRunning(pid))
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

// A fresh name beside the target, so that the rename stays on one file system; O_EXCL makes
// sure no other file is taken over.
int createTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folderOf(path) + "/." + baseOf(path) + "." + std::to_string(::getpid()) + "." +
                    std::to_string(counter++) + std::string(TemporarySuffix);
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

} // namespace

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

bool processRunning(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

void syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    (void)::fsync(descriptor);
    ::close(descriptor);
}

bool acceptTarget(const std::string& hostPath, FileReplacement& replacement) {
    replacement = FileReplacement{};
    if (hostPath.empty() || hostPath.back() == '/') return false;
    replacement.target = hostPath;
    replacement.existed = ::stat(hostPath.c_str(), &replacement.old) == 0;
    if (replacement.existed) {
        if (!S_ISREG(replacement.old.st_mode)) return false;
        // A file without write permission is read-only, also to a user (root) the system
        // would let through: the rename must not replace it.
        const mode_t writable = S_IWUSR | S_IWGRP | S_IWOTH;
        if ((replacement.old.st_mode & writable) == 0 || ::access(hostPath.c_str(), W_OK) != 0)
            return false;
    }
    return true;
}

bool beginReplacement(const std::string& hostPath, FileReplacement& replacement) {
    if (!acceptTarget(hostPath, replacement)) return false;
    removeStaleTemporaries(hostPath);
    replacement.descriptor = createTemporary(hostPath, replacement.temporary);
    return replacement.descriptor >= 0;
}

bool writeReplacement(FileReplacement& replacement, const uint8_t* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(replacement.descriptor, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

bool sealReplacement(FileReplacement& replacement) {
    bool done = replacement.descriptor >= 0;
    if (done && replacement.existed) {
        // The owner first: a change of owner clears the set-id bits the mode then restores.
        // Only root may give a file away; others keep what they may (their own group), and
        // where neither is allowed the file is the writer's own, as a new file would be.
        const struct stat& old = replacement.old;
        [[maybe_unused]] const bool ownerKept =
            ::fchown(replacement.descriptor, old.st_uid, old.st_gid) == 0 ||
            ::fchown(replacement.descriptor, static_cast<uid_t>(-1), old.st_gid) == 0;
        done = ::fchmod(replacement.descriptor, old.st_mode & 07777) == 0;
    }
    if (done) done = ::fsync(replacement.descriptor) == 0;
    if (replacement.descriptor >= 0 && ::close(replacement.descriptor) != 0) done = false;
    replacement.descriptor = -1;
    return done;
}

bool commitReplacement(FileReplacement& replacement) {
    if (!sealReplacement(replacement) ||
        ::rename(replacement.temporary.c_str(), replacement.target.c_str()) != 0) {
        ::unlink(replacement.temporary.c_str());
        return false;
    }
    syncFolder(folderOf(replacement.target)); // the rename itself reaches the disk
    return true;
}

void abandonReplacement(FileReplacement& replacement) {
    if (replacement.descriptor >= 0) ::close(replacement.descriptor);
    replacement.descriptor = -1;
    if (!replacement.temporary.empty()) ::unlink(replacement.temporary.c_str());
    replacement.temporary.clear();
}

} // namespace kit
