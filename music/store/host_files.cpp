/*
 * Checks for plain files on host paths and reads a bounded number of bytes from their start.
 */
#include "music/store/host_files.h"

#include <sys/stat.h>

#include <fstream>

namespace music {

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
    // A file shorter than maxSize sets the end and fail bits but not bad, so it still succeeds,
    // cut to the bytes read.
    bytes.resize(size_t(file.gcount()));
    return !file.bad();
}

} // namespace music
