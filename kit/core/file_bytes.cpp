/*
 * Reads a whole file, found by its DOS name, into a byte vector and tells a file that cannot be
 * opened from one that fails midway.
 */
#include "kit/core/file_bytes.h"

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace kit::files {

Status readAll(std::string_view dosPath, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const std::string path = hostPath(dosPath);
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return Status::UnableToOpenFile;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    if (!file) return Status::UnableToOpenFile;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 at the end and on an error alike; ferror tells them apart.
    return std::ferror(file.get()) ? Status::FileReadError : Status::Ok;
}

} // namespace kit::files
