// Little-endian words in the bytes of a file, for the kit's file loaders (kit/core only).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit::files {

inline unsigned word(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}
inline uint32_t doubleWord(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}

} // namespace kit::files
