// The CXE music file: 16 sample names and the bytecode that both programs play.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace music {

constexpr char CxeMagic[] = "VLMusic\xFE"; // the first 8 bytes of the file
constexpr int CxeMagicSize = 8;
constexpr int CxeSamples = 16; // name fields 0..15, played as sounds 1..16
constexpr int CxeNameSize = 12;
constexpr int CxeHeaderSize = 200;      // bytecode offset 0 is file offset 200
constexpr int CxeMinimumSize = 201;     // the music editor plays a file with one bytecode byte
constexpr int MaxBytecodeSize = 192000; // three 64000-byte pages of the player

// Operand bytes after an opcode: 0..84 none, 85..122 one, 123..140 two, 141..190 three,
// 191..255 four.
int operandCount(uint8_t opcode);

// Sample names read from CAS and CXE files are file names in the current folder only: a
// name with a path separator ("\" or "/"), a drive (":") or ".." is refused, so a file
// cannot make a program read outside its folder.
bool isSafeSampleName(std::string_view name);

struct CxeContents {
    // Names as stored, bytes 33..125 of each field. They come from a file: check them with
    // isSafeSampleName before loading.
    std::array<std::string, CxeSamples> sampleNames{};
    std::vector<uint8_t> bytecode; // at most MaxBytecodeSize bytes: the rest is never played
};

enum class CxeRead {
    Playable,   // the magic and at least one bytecode byte
    HeaderOnly, // the magic but no bytecode byte: the music editor refuses such a file, the
                // level editor takes it (its music ends at once)
    NotCxe,     // shorter than the magic, or another magic
};

// Fills `contents` from the bytes of a file unless it is NotCxe. A name field cut short by
// the end of the bytes keeps what is there; the bytecode is what follows the header.
CxeRead readCxeBytes(std::span<const uint8_t> bytes, CxeContents& contents);

} // namespace music
