#include "music/store/cxe_file.h"

#include <algorithm>
#include <vector>

#include "kit/kit.h"

namespace music {

StoreOutcome readCxeFile(std::string_view dosPath, CxeContents& contents) {
    // Bytecode past the store is never played, so it is not read.
    constexpr size_t MostBytes = size_t(CxeHeaderSize) + MaxBytecodeSize;
    std::vector<uint8_t> bytes;
    if (kit::readFile(dosPath, MostBytes, bytes) != 0) return StoreOutcome::FileNotFound;
    bytes.resize(std::min(bytes.size(), MostBytes));
    return readCxeBytes(bytes, contents) == CxeRead::Playable ? StoreOutcome::Done
                                                              : StoreOutcome::InvalidFile;
}

} // namespace music
