// OpenProject on arbitrary bytes: it must refuse what is not a whole project without reading
// outside the track pages, and what it opens must compile without fault.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "music/store/cas_file.h"
#include "music/store/cxe_compiler.h"
#include "music/store/cxe_file.h"

namespace {

const std::string& inputPath() {
    static const std::string path = [] {
        char folder[] = "/tmp/velora-fuzz-cas-XXXXXX";
        if (!::mkdtemp(folder)) __builtin_trap();
        return std::string(folder) + "/INPUT.CAS";
    }();
    return path;
}

// The input file is opened once and rewritten in place for every input; it is only cut when
// the input is shorter than the last (a truncate costs as much as the read).
void writeInput(const uint8_t* data, size_t size) {
    static const int descriptor =
        ::open(inputPath().c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    static size_t written = 0;
    if (descriptor < 0 || (size < written && ::ftruncate(descriptor, off_t(size)) != 0) ||
        ::pwrite(descriptor, data, size, 0) != ssize_t(size))
        __builtin_trap();
    written = size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto store = std::make_unique<music::TrackStore>();
    writeInput(data, size);
    // The kit is not open here, so a project naming samples ends on the fatal path; the bytes
    // are still all read and checked first.
    const music::StoreResult result = music::OpenProject(*store, inputPath());
    for (const music::Track& track : store->tracks) {
        if (track.eventCount < 0 || track.eventCount > music::MaxEvents) __builtin_trap();
        if (result.outcome == music::StoreOutcome::InvalidFile && track.eventCount != 0)
            __builtin_trap();
    }
    if (result.outcome == music::StoreOutcome::FileNotFound) __builtin_trap();
    if (!result.done()) return 0;
    if (store->projectName != inputPath() || store->modified) __builtin_trap();
    std::vector<uint8_t> cxe;
    if (music::compileCxeBytes(*store, cxe)) {
        music::CxeContents contents;
        if (cxe.size() > size_t(music::CxeHeaderSize + music::MaxBytecodeSize)) __builtin_trap();
        if (cxe.size() > size_t(music::CxeHeaderSize) &&
            music::readCxeBytes(cxe, contents) != music::CxeRead::Playable)
            __builtin_trap();
    }
    return 0;
}
