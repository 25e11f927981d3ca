// Whole-file reading for the kit's file loaders (kit/core only).
#pragma once

#include "kit/kit.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kit::files {

// Reads the file named by a DOS path. UnableToOpenFile when it cannot be opened (or is a
// folder), FileReadError when reading fails part way.
Status readAll(std::string_view dosPath, std::vector<uint8_t>& bytes);

inline unsigned word(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}
inline uint32_t doubleWord(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}

} // namespace kit::files
