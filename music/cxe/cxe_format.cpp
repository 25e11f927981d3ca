/*
 * Turns the bytes of a music file into sample names and bytecode, and gives the operand length by
 * which the interpreter steps from one opcode to the next.
 */
#include "music/cxe/cxe_format.h"

#include <algorithm>
#include <cstring>

namespace music {

int operandCount(uint8_t opcode) {
    if (opcode <= 84) return 0;
    if (opcode <= 122) return 1;
    if (opcode <= 140) return 2;
    if (opcode <= 190) return 3;
    return 4;
}

bool isSafeSampleName(std::string_view name) {
    return name.find_first_of("\\/:") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

CxeRead readCxeBytes(std::span<const uint8_t> bytes, CxeContents& contents) {
    if (bytes.size() < size_t(CxeMagicSize) ||
        std::memcmp(bytes.data(), CxeMagic, CxeMagicSize) != 0)
        return CxeRead::NotCxe;
    for (int slot = 0; slot < CxeSamples; ++slot) {
        // Field 15 spans bytes 188..199, right up to the bytecode. When a short file ends before a
        // field starts, `end` is below `start`, the loop does not run and the cleared name stays
        // empty.
        const size_t start = size_t(CxeMagicSize + CxeNameSize * slot);
        const size_t end = std::min(bytes.size(), start + CxeNameSize);
        std::string& name = contents.sampleNames[size_t(slot)];
        name.clear();
        for (size_t i = start; i < end; ++i)
            if (bytes[i] >= 33 && bytes[i] <= 125) name.push_back(char(bytes[i]));
    }
    contents.bytecode.clear();
    if (bytes.size() < size_t(CxeMinimumSize)) return CxeRead::HeaderOnly;
    // The size check above leaves at least 201 bytes, so this subtraction cannot wrap.
    const size_t size = std::min(bytes.size() - CxeHeaderSize, size_t(MaxBytecodeSize));
    contents.bytecode.assign(bytes.begin() + CxeHeaderSize,
                             bytes.begin() + CxeHeaderSize + std::ptrdiff_t(size));
    return CxeRead::Playable;
}

} // namespace music
