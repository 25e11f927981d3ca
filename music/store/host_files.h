// Whole-file reads and writes on host paths (kit::hostPath resolves the DOS names).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace music {

// True for an existing plain file (not a folder).
bool isRegularFile(const std::string& path);
// Reads at most maxSize bytes from the start of a plain file; false when it cannot be opened.
bool readFileStart(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes);

// Writes `bytes` to the host file `path` through a new file in the same folder that is then
// renamed over it. A write that cannot be completed (read-only file, missing folder, full
// disk) returns false and leaves the old file exactly as it was.
// With keepTail the old file's bytes past the new length stay behind the new bytes, as when a
// file is overwritten from offset 0 without being shortened.
bool replaceFile(const std::string& path, std::span<const uint8_t> bytes, bool keepTail);

} // namespace music
