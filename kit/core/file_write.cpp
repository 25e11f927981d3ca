// Whole-file writes that never leave a half-written file behind.
#include "kit/kit.h"

#include "kit/core/file_replace.h"

#include <string>
#include <vector>

namespace kit {

namespace {

// The old files whose tail is kept are the programs' own (a project is at most about 1 MB);
// one larger than this is not read whole, and the write fails with the old file left as it
// was rather than losing its tail.
constexpr size_t MaxKeptFileBytes = 64 * 1024 * 1024;

bool readTail(const std::string& path, size_t from, std::vector<uint8_t>& tail) {
    std::vector<uint8_t> old;
    if (readHostFile(path, MaxKeptFileBytes, old) != 0 || old.size() > MaxKeptFileBytes)
        return false;
    if (old.size() > from) tail.assign(old.begin() + std::ptrdiff_t(from), old.end());
    return true;
}

bool replace(const std::string& path, const uint8_t* bytes, size_t size, bool keepTail) {
    FileReplacement replacement;
    if (!beginReplacement(path, replacement)) return false; // also a name on another drive
    std::vector<uint8_t> tail;
    if (replacement.existed && keepTail && !readTail(path, size, tail)) {
        abandonReplacement(replacement);
        return false;
    }
    if (!writeReplacement(replacement, bytes, size) ||
        !writeReplacement(replacement, tail.data(), tail.size())) {
        abandonReplacement(replacement);
        return false;
    }
    return commitReplacement(replacement);
}

} // namespace

int writeFile(std::string_view dosPath, const uint8_t* bytes, size_t size, bool keepTail) {
    const Status status =
        replace(hostPath(dosPath), bytes, size, keepTail) ? Status::Ok : Status::FileWriteError;
    setStatus(status);
    return static_cast<int>(status);
}

int writeHostFile(const std::string& path, const uint8_t* bytes, size_t size) {
    const Status status = replace(path, bytes, size, false) ? Status::Ok : Status::FileWriteError;
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace kit
