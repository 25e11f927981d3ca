#include "music/store/cxe_file.h"

#include <algorithm>
#include <cstring>

#include "kit/kit.h"
#include "music/store/host_files.h"

namespace music {

int operandCount(uint8_t opcode) {
    if (opcode <= 84) return 0;
    if (opcode <= 122) return 1;
    if (opcode <= 140) return 2;
    if (opcode <= 190) return 3;
    return 4;
}

bool readCxeBytes(std::span<const uint8_t> bytes, CxeContents& contents) {
    if (bytes.size() < size_t(CxeMinimumSize) ||
        std::memcmp(bytes.data(), CxeMagic, CxeMagicSize) != 0)
        return false;
    for (int slot = 0; slot < SampleSlots; ++slot) {
        const uint8_t* field = bytes.data() + CxeMagicSize + CxeNameSize * slot;
        std::string& name = contents.sampleNames[size_t(slot)];
        name.clear();
        for (int i = 0; i < CxeNameSize; ++i)
            if (field[i] >= 33 && field[i] <= 125) name.push_back(char(field[i]));
    }
    const size_t size = std::min(bytes.size() - CxeHeaderSize, size_t(MaxBytecodeSize));
    contents.bytecode.assign(bytes.begin() + CxeHeaderSize,
                             bytes.begin() + CxeHeaderSize + std::ptrdiff_t(size));
    return true;
}

StoreOutcome readCxeFile(std::string_view dosPath, CxeContents& contents) {
    std::vector<uint8_t> bytes;
    if (!readFileStart(kit::hostPath(dosPath), size_t(CxeHeaderSize) + MaxBytecodeSize, bytes))
        return StoreOutcome::FileNotFound;
    return readCxeBytes(bytes, contents) ? StoreOutcome::Done : StoreOutcome::InvalidFile;
}

} // namespace music
