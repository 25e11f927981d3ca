// Test support: the bytes of a CXE file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "music/cxe/cxe_format.h"

namespace music::testing {

// The magic, 16 empty sample names and `bytecodeSize` zero bytes of bytecode.
inline std::vector<uint8_t> cxeFileBytes(size_t bytecodeSize) {
    // Sized first and then filled: growing a vector from the 8-byte magic makes g++ 12 -O3
    // report a false array-bounds overflow.
    std::vector<uint8_t> bytes(size_t(CxeHeaderSize) + bytecodeSize, 0);
    std::copy_n(CxeMagic, CxeMagicSize, bytes.begin());
    return bytes;
}

// A CXE file naming `names` in the first sample fields (each cut to 12 bytes), then `code`.
inline std::vector<uint8_t> cxeFileBytes(const std::vector<std::string>& names,
                                         const std::vector<uint8_t>& code) {
    std::vector<uint8_t> bytes = cxeFileBytes(code.size());
    for (size_t i = 0; i < names.size(); ++i)
        std::memcpy(bytes.data() + size_t(CxeMagicSize) + size_t(CxeNameSize) * i, names[i].data(),
                    std::min<size_t>(CxeNameSize, names[i].size()));
    std::copy(code.begin(), code.end(), bytes.begin() + CxeHeaderSize);
    return bytes;
}

} // namespace music::testing
