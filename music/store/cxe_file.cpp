#include "music/store/cxe_file.h"

#include <vector>

#include "kit/kit.h"
#include "music/store/host_files.h"

namespace music {

StoreOutcome readCxeFile(std::string_view dosPath, CxeContents& contents) {
    std::vector<uint8_t> bytes;
    if (!readFileStart(kit::hostPath(dosPath), size_t(CxeHeaderSize) + MaxBytecodeSize, bytes))
        return StoreOutcome::FileNotFound;
    return readCxeBytes(bytes, contents) == CxeRead::Playable ? StoreOutcome::Done
                                                              : StoreOutcome::InvalidFile;
}

} // namespace music
