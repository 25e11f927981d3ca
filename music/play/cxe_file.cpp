/*
 * Loads a CXE file into page buffers owned by the caller, after checking its length and magic. The
 * pages are cleared before the file is opened, so a failed read leaves them all zero, while the
 * names change only once the file is accepted.
 */
#include "music/play/cxe_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace music {

namespace {

// The name fields follow these 8 bytes: 8 + 16 * 12 gives the 200 header bytes.
constexpr char Magic[8] = {'V', 'L', 'M', 'u', 's', 'i', 'c', char(0xFE)};
constexpr int NameFieldBytes = 12;

// Unwanted bytes are skipped and do not end the name, so "A B" becomes "AB" and a field of blanks
// becomes empty.
std::string nameFromField(const char* field) {
    std::string name;
    for (int i = 0; i < NameFieldBytes; ++i) {
        const auto code = uint8_t(field[i]);
        if (code >= 33 && code <= 125) name += char(code);
    }
    return name;
}

} // namespace

CxeRead readCxeFile(const std::string& hostPath, CxeSampleNames& names, const CxePagesOut& pages) {
    for (uint8_t* page : pages) std::fill_n(page, CxePageBytes, uint8_t(0));
    std::ifstream file(hostPath, std::ios::binary);
    if (!file) return CxeRead::Unreadable;
    // Only the first 192000 bytecode bytes are used, so no more is read.
    std::vector<char> bytes(size_t(CxeHeaderBytes) + CxeStoreBytes + 1);
    file.read(bytes.data(), std::streamsize(bytes.size()));
    const auto length = size_t(file.gcount());
    // The length is tested first, so the subtraction below cannot wrap around and leaves at least
    // one byte.
    if (length < size_t(CxeMinimumBytes) ||
        !std::equal(std::begin(Magic), std::end(Magic), bytes.data()))
        return CxeRead::Invalid;
    for (int slot = 0; slot < SampleSlots; ++slot)
        names[size_t(slot)] = nameFromField(bytes.data() + 8 + NameFieldBytes * slot);
    const size_t bytecode = std::min(length - CxeHeaderBytes, size_t(CxeStoreBytes));
    for (size_t offset = 0; offset < bytecode; offset += CxePageBytes) {
        // The last piece may be short: a 201-byte file copies a single byte, and the rest of the
        // page keeps its zeros.
        const size_t count = std::min(size_t(CxePageBytes), bytecode - offset);
        std::memcpy(pages[offset / CxePageBytes], bytes.data() + CxeHeaderBytes + offset, count);
    }
    return CxeRead::Loaded;
}

} // namespace music
