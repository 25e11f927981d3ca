// The CXE music file: 16 sample names and the bytecode both players run.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "music/store/store_result.h"
#include "music/store/track_store.h"

namespace music {

constexpr char CxeMagic[] = "VLMusic\xFE"; // the first 8 bytes of the file
constexpr int CxeMagicSize = 8;
constexpr int CxeNameSize = 12;
constexpr int CxeHeaderSize = 200;      // bytecode offset 0 is file offset 200
constexpr int CxeMinimumSize = 201;     // a playable file has one bytecode byte at least
constexpr int MaxBytecodeSize = 192000; // three 64000-byte pages of the player

// Operand bytes after an opcode: 0..84 none, 85..122 one, 123..140 two, 141..190 three,
// 191..255 four.
int operandCount(uint8_t opcode);

struct CxeContents {
    // Names as stored, bytes 33..125 of each field. They come from a file: check them with
    // isSafeSampleName (sample_slots.h) before loading.
    std::array<std::string, SampleSlots> sampleNames{};
    std::vector<uint8_t> bytecode; // at most MaxBytecodeSize bytes: the rest is never played
};

// False for a file shorter than CxeMinimumSize or without the magic.
bool readCxeBytes(std::span<const uint8_t> bytes, CxeContents& contents);
// Reads a CXE file (DOS path): FileNotFound when it does not exist, InvalidFile when
// readCxeBytes refuses it, else Done.
StoreOutcome readCxeFile(std::string_view dosPath, CxeContents& contents);

} // namespace music
