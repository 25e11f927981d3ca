// The CXE bytecode interpreter: one instruction, or one pass, at a time. The stand-alone
// player, the WAV renderer and the level editor's music step share it; the voice and slot
// mapping, the pitch-bend rule and the store pages are parameters, so each caller keeps its
// own kit resources. Ending the music (stopping voices, resetting volumes) is the caller's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "music/cxe/cxe_format.h"
#include "music/cxe/pitch_table.h"
#include "music/cxe/sound_calls.h"

namespace music {

constexpr uint32_t CxePageBytes = 64000;
constexpr int CxePages = 3;
constexpr uint32_t CxeStoreBytes = CxePageBytes * CxePages;
static_assert(CxeStoreBytes == MaxBytecodeSize);
// A pass of bytecode that never waits (a jump to itself) ends after this many instructions,
// far more than any compiled music runs between two waits.
constexpr int CxeInstructionsPerPass = 65536;
constexpr int MeterColumns = 17; // 0 = master, 1..16 voices
constexpr int MeterLit = 32;

// Where music voice n and sound n (1..16) go in the kit, and how pitch bends (opcodes
// 125..140) act. The defaults are the music editor's: voices and slots 1..16, a bend only on
// a sounding voice and within 15 bits, as its sequencer bends. The level editor sets the
// frequency of any of its voices to the whole 16-bit operand.
struct CxeMapping {
    int firstVoice = 1;
    int firstSlot = 1;
    bool bendSoundingVoicesOnly = true;
};

// Byte p of the bytecode lies in pages[p / 64000] at p % 64000.
struct CxeStore {
    std::array<const uint8_t*, CxePages> pages{};
};

struct CxeInstruction {
    uint8_t opcode = 0;
    int operandCount = 0;
    std::array<uint8_t, 4> operands{};
};

struct CxeMachine {
    CxeStore store;
    CxeMapping mapping;
    SoundCalls sound;
    PitchTableType pitchTable{};
    uint32_t pointer = 0;
    uint32_t countDown = 0;
    uint8_t loopVal = 0;
    CxeInstruction last;
    std::array<int, MeterColumns> meter{};
};

enum class CxeStep { Continue, Wait, End };

// The last instruction as the player shows it: opcode and operands, each after a blank.
std::string instructionText(const CxeInstruction& instruction);

using CxePagesOut = std::array<uint8_t*, CxePages>;
// Clears the pages and copies the bytecode (at most 192000 bytes) into them, so every byte
// after its end reads as 0.
void fillCxeStore(std::span<const uint8_t> bytecode, const CxePagesOut& pages);
// The byte at `offset`; bytes past the store read as 0, the end of the music.
uint8_t cxeByte(const CxeStore& store, uint32_t offset);

// Fetches and carries out the instruction at the pointer.
CxeStep CxeExecuteInstruction(CxeMachine& machine);
// One pass: counts a wait down, or runs instructions until one waits or ends the music.
// Returns Wait or End.
CxeStep CxeRunPass(CxeMachine& machine);

} // namespace music
