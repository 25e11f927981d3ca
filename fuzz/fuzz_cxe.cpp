// The CXE reader on arbitrary bytes: it finds playable exactly the files with the magic and
// at least one bytecode byte, header-only those with the magic and less, keeps at most
// 192000 bytecode bytes and only name bytes 33..125.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "music/cxe/cxe_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    music::CxeContents contents;
    const music::CxeRead read = music::readCxeBytes({data, size}, contents);
    const bool magic = size >= size_t(music::CxeMagicSize) &&
                       std::memcmp(data, music::CxeMagic, music::CxeMagicSize) == 0;
    const music::CxeRead expected = !magic ? music::CxeRead::NotCxe
                                    : size >= size_t(music::CxeMinimumSize)
                                        ? music::CxeRead::Playable
                                        : music::CxeRead::HeaderOnly;
    if (read != expected) __builtin_trap();
    if (read == music::CxeRead::NotCxe) return 0;
    const size_t bytecode = size > size_t(music::CxeHeaderSize) ? size - music::CxeHeaderSize : 0;
    const size_t kept =
        bytecode < size_t(music::MaxBytecodeSize) ? bytecode : music::MaxBytecodeSize;
    if (contents.bytecode.size() != kept) __builtin_trap();
    if (kept > 0 && std::memcmp(contents.bytecode.data(), data + music::CxeHeaderSize, kept) != 0)
        __builtin_trap();
    for (const std::string& name : contents.sampleNames) {
        if (name.size() > size_t(music::CxeNameSize)) __builtin_trap();
        for (char c : name)
            if (uint8_t(c) < 33 || uint8_t(c) > 125) __builtin_trap();
    }
    return 0;
}
