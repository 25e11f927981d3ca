// Reading a CXE file for the player and the renderer: its sample names and its bytecode.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "music/play/cxe_machine.h"
#include "music/store/track_store.h"

namespace music {

constexpr int CxeHeaderBytes = 200;
constexpr int CxeMinimumBytes = 201; // the header and at least one bytecode byte

enum class CxeRead { Loaded, Unreadable, Invalid };

using CxeSampleNames = std::array<std::string, SampleSlots>;
using CxePagesOut = std::array<uint8_t*, CxePages>;

// Reads the file at `hostPath`. The pages are cleared first; up to 192000 bytecode bytes are
// copied in and every byte after the end of the file stays 0. Each name keeps the bytes of
// its 12-byte field with codes 33..125. Invalid: wrong magic or shorter than 201 bytes.
CxeRead readCxeFile(const std::string& hostPath, CxeSampleNames& names, const CxePagesOut& pages);

} // namespace music
