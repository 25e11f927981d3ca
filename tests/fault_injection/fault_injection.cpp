// Test-only, loaded with LD_PRELOAD: makes one chosen call of fsync or rename fail, so that a
// writer can be tried with a failure at every step.
//   VELORA_FAIL="fsync N" or "rename N"   the Nth call of that kind (from 1) fails with EIO
//   VELORA_FAULT_LOG=FILE                 one line per call: "KIND N PATH" (+ " failed")
// Nothing else changes: every other call goes to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<long> fsyncCalls{0}, renameCalls{0};

// The call of `kind` that is to fail, or 0.
long chosenCall(const char* kind) {
    const char* setting = std::getenv("VELORA_FAIL");
    const size_t length = std::strlen(kind);
    if (!setting || std::strncmp(setting, kind, length) != 0 || setting[length] != ' ') return 0;
    return std::atol(setting + length + 1);
}

void logCall(const char* kind, long number, const std::string& path, bool failed) {
    const char* log = std::getenv("VELORA_FAULT_LOG");
    if (!log) return;
    const std::string line = std::string(kind) + " " + std::to_string(number) + " " + path +
                             (failed ? " failed\n" : "\n");
    const int descriptor = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) return;
    (void)!::write(descriptor, line.data(), line.size());
    ::close(descriptor);
}

std::string pathOf(int descriptor) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t size = ::readlink(link, target, sizeof target - 1);
    return size > 0 ? std::string(target, static_cast<size_t>(size)) : "?";
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor) {
    static const auto real = next<int (*)(int)>("fsync");
    const long number = ++fsyncCalls;
    const bool fail = number == chosenCall("fsync");
    logCall("fsync", number, pathOf(descriptor), fail);
    if (fail) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    const long number = ++renameCalls;
    const bool fail = number == chosenCall("rename");
    logCall("rename", number, std::string(from) + " " + to, fail);
    if (fail) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}
