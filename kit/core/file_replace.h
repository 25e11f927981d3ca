// Replacing a file through a temporary beside it, renamed over the target once complete, so a
// failed or interrupted write never leaves a half-written file (kit internal: the whole-file
// writer and the sound capture).
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace kit {

struct FileReplacement {
    std::string target;    // host path
    std::string temporary; // ".NAME.<pid>.<n>.velora-tmp" beside it
    int descriptor = -1;   // the temporary, open for writing
    bool existed = false;  // the target existed; `old` holds its mode and owner
    struct stat old {};
};

// Refuses (false) a target that is no regular file or is read-only, also to root. Removes the
// temporaries of the same target left by writers that no longer run, then creates a new one.
bool beginReplacement(const std::string& hostPath, FileReplacement& replacement);

// Writes all `count` bytes at the temporary's current position.
bool writeReplacement(FileReplacement& replacement, const uint8_t* bytes, size_t count);

// Gives the temporary the old file's mode (and owner, where the process may), syncs it and
// renames it over the target. On any failure the temporary is removed and the old file stays.
bool commitReplacement(FileReplacement& replacement);

// Removes the temporary; the target is left as it was.
void abandonReplacement(FileReplacement& replacement);

} // namespace kit
