// The CXE reader on arbitrary bytes: it accepts exactly the files with the magic and at least
// one bytecode byte, keeps at most 192000 bytecode bytes and only name bytes 33..125.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "music/store/cxe_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    music::CxeContents contents;
    const bool accepted = music::readCxeBytes({data, size}, contents);
    const bool valid = size >= size_t(music::CxeMinimumSize) &&
                       std::memcmp(data, music::CxeMagic, music::CxeMagicSize) == 0;
    if (accepted != valid) __builtin_trap();
    if (!accepted) return 0;
    const size_t bytecode = size - music::CxeHeaderSize;
    const size_t kept =
        bytecode < size_t(music::MaxBytecodeSize) ? bytecode : music::MaxBytecodeSize;
    if (contents.bytecode.size() != kept) __builtin_trap();
    if (std::memcmp(contents.bytecode.data(), data + music::CxeHeaderSize, kept) != 0)
        __builtin_trap();
    for (const std::string& name : contents.sampleNames) {
        if (name.size() > size_t(music::CxeNameSize)) __builtin_trap();
        for (char c : name)
            if (uint8_t(c) < 33 || uint8_t(c) > 125) __builtin_trap();
    }
    return 0;
}
