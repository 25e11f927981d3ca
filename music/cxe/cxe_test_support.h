// Test support: the bytes of a CXE file.
#pragma once

#include <algorithm>
#include <cstdint>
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

} // namespace music::testing
