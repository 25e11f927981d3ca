// Replacing a file through a temporary beside it, renamed over the target once complete, so a
// failed or interrupted write never leaves a half-written file (kit internal: the whole-file
// writer, the sound capture and the file sets).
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

// The folder of a host path ("." for a bare name) and its last component.
std::string folderOf(const std::string& path);
std::string baseOf(const std::string& path);

// Whether a process of that id still runs (one this process may not signal counts as running).
bool processRunning(long pid);

// Syncs a folder, so that a rename or removal in it reaches the disk. A folder that cannot be
// synced is not an error: some file systems refuse it, and the data itself is already synced.
void syncFolder(const std::string& folder);

// Takes the target's details (whether it exists, its mode and owner) into `replacement`;
// refuses (false) a target that is no regular file or is read-only, also to root.
bool acceptTarget(const std::string& hostPath, FileReplacement& replacement);

// acceptTarget, then removes the temporaries of the same target left by writers that no
// longer run, and creates a new one.
bool beginReplacement(const std::string& hostPath, FileReplacement& replacement);

// Gives the temporary the old file's mode (and owner, where the process may), syncs and
// closes it; the caller renames it. The descriptor is closed whatever happens.
bool sealReplacement(FileReplacement& replacement);

// Writes all `count` bytes at the temporary's current position.
bool writeReplacement(FileReplacement& replacement, const uint8_t* bytes, size_t count);

// sealReplacement, then renames the temporary over the target. On any failure the temporary
// is removed and the old file stays.
bool commitReplacement(FileReplacement& replacement);

// Removes the temporary; the target is left as it was.
void abandonReplacement(FileReplacement& replacement);

} // namespace kit
