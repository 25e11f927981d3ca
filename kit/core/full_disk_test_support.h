// Test support: a disk that fills up. While a FullDisk lives, no file of the process can grow
// past `bytes` (the write fails with EFBIG, as on a full disk, instead of raising SIGXFSZ).
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace kit::testing {

struct FullDisk {
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace kit::testing
