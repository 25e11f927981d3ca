// Whole-file reads on host paths (kit::hostPath resolves the DOS names).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

// True for an existing plain file (not a folder).
bool isRegularFile(const std::string& path);
// Reads at most maxSize bytes from the start of a plain file; false when it cannot be opened.
bool readFileStart(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes);

} // namespace music
