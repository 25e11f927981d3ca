/*
 * Plays music bytecode by turning each instruction into mixer calls, meter lights, waits or jumps.
 * CxeRunPass either counts down a wait or calls CxeExecuteInstruction, which fetches opcode and
 * operands through cxeByte, until a step waits or ends the music. The pointer, the countdown and
 * loopVal live in CxeMachine and carry over from pass to pass. Voices and sounds are numbered
 * 1..16 here and are shifted to kit numbers just before a mixer call.
 */
#include "music/cxe/cxe_machine.h"

#include <algorithm>

#include "music/cxe/note_rate.h"

namespace music {

namespace {

constexpr int MasterColumn = 0;

// With firstVoice 13, voices 1..16 become kit voices 13..28.
int kitVoice(const CxeMachine& machine, int voice) {
    return machine.mapping.firstVoice + voice - 1;
}
int kitSlot(const CxeMachine& machine, int sound) {
    return machine.mapping.firstSlot + sound - 1;
}

void play(CxeMachine& machine, int sound, int voice, int frequency, bool loop) {
    machine.sound.playSound(kitSlot(machine, sound), kitVoice(machine, voice), frequency,
                            loop ? 1 : 0);
}

// The interpreter never lowers a column again; dimming the meter is left to its caller.
void light(CxeMachine& machine, int column) {
    machine.meter[size_t(column)] = MeterLit;
}

// A note operand: rate in its low five bits, looping when the bits above hold exactly 1.
void playNote(CxeMachine& machine, int sound, int voice, uint8_t operand) {
    // Operand 56 is note 24 looping (56 / 32 = 1), while 88 is the same note played once (88 / 32
    // = 2).
    play(machine, sound, voice, noteRate(machine.pitchTable, operand), operand / 32 == 1);
}

void setVolume(CxeMachine& machine, int voice, uint8_t volume) {
    machine.sound.setVoiceVolume(kitVoice(machine, voice), volume % 64);
}

// The pass that meets the wait ends too, so the next instruction runs `passes` + 1 passes later:
// 106 40 resumes after 41 passes. Opcodes 1..32 pass op - 1 and so wait exactly op passes.
CxeStep wait(CxeMachine& machine, uint32_t passes) {
    machine.countDown = passes;
    return CxeStep::Wait;
}

// An untaken jump lights nothing and leaves the pointer behind the operands. The address is not
// checked here, because cxeByte answers 0 past the store and so ends the music.
void jumpIf(CxeMachine& machine, bool taken, uint32_t address) {
    if (!taken) return;
    machine.pointer = address;
    light(machine, MasterColumn);
}

uint32_t littleEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    // Runs from the last byte down, so 0x10 0x27 gives 0x2710 = 10000.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

} // namespace

void fillCxeStore(std::span<const uint8_t> bytecode, const CxePagesOut& pages) {
    for (uint8_t* page : pages) std::fill_n(page, CxePageBytes, uint8_t(0));
    const size_t size = std::min(bytecode.size(), size_t(CxeStoreBytes));
    for (size_t offset = 0; offset < size; offset += CxePageBytes)
        std::copy_n(bytecode.data() + offset, std::min(size_t(CxePageBytes), size - offset),
                    pages[offset / CxePageBytes]);
}

uint8_t cxeByte(const CxeStore& store, uint32_t offset) {
    if (offset >= CxeStoreBytes) return 0;
    const uint8_t* page = store.pages[offset / CxePageBytes];
    return page ? page[offset % CxePageBytes] : 0;
}

CxeStep CxeExecuteInstruction(CxeMachine& machine) {
    CxeInstruction& in = machine.last;
    // The pointer passes the opcode and its operands before anything is carried out, so a jump can
    // simply overwrite it. Fetching byte by byte lets an instruction straddle two pages.
    in.opcode = cxeByte(machine.store, machine.pointer++);
    in.operandCount = operandCount(in.opcode);
    in.operands.fill(0);
    for (int i = 0; i < in.operandCount; ++i)
        in.operands[size_t(i)] = cxeByte(machine.store, machine.pointer++);

    const int op = in.opcode;
    const uint8_t* b = in.operands.data();
    uint8_t& loopVal = machine.loopVal;
    const auto master = [&machine] { light(machine, MasterColumn); };

    if (op == 0) return CxeStep::End;
    if (op <= 32) return wait(machine, uint32_t(op - 1));
    switch (op) {
    case 33:
        // Stops just the 16 music voices, leaving other kit voices alone.
        for (int voice = 1; voice <= 16; ++voice) machine.sound.stopVoice(kitVoice(machine, voice));
        master();
        return CxeStep::Continue;
    case 34:
        loopVal = 0;
        // A restart does not end the pass: the first instruction runs again at once.
        machine.pointer = 0;
        master();
        return CxeStep::Continue;
    case 35:
        ++loopVal;
        master();
        return CxeStep::Continue;
    case 36:
        --loopVal;
        master();
        return CxeStep::Continue;
    case 85:
        loopVal = b[0];
        master();
        return CxeStep::Continue;
    case 86:
        // The cast keeps loopVal in 0..255, so 250 + 10 gives 4.
        loopVal = uint8_t(loopVal + b[0]);
        master();
        return CxeStep::Continue;
    case 87:
        loopVal = uint8_t(loopVal - b[0]);
        master();
        return CxeStep::Continue;
    case 88:
        for (int voice = 1; voice <= 16; ++voice) setVolume(machine, voice, b[0]);
        master();
        return CxeStep::Continue;
    case 89: {
        // The meter lights the voice that was stopped, so it stays within its 16 columns.
        const int voice = b[0] % 16 + 1;
        machine.sound.stopVoice(kitVoice(machine, voice));
        light(machine, voice);
        return CxeStep::Continue;
    }
    case 106:
        return wait(machine, b[0]);
    case 123:
        // Operand 82 is sound 3 on voice 6, as 82 % 16 + 1 = 3 and 82 / 16 + 1 = 6.
        playNote(machine, b[0] % 16 + 1, b[0] / 16 + 1, b[1]);
        light(machine, b[0] % 16 + 1); // this instruction's meter column is its sound number
        return CxeStep::Continue;
    case 124:
        return wait(machine, littleEndian(b, 2));
    case 141:
        return wait(machine, littleEndian(b, 3));
    case 190:
        jumpIf(machine, true, littleEndian(b, 3));
        return CxeStep::Continue;
    case 191:
        // The first operand is the value to compare with, so the address starts one byte later.
        jumpIf(machine, loopVal < b[0], littleEndian(b + 1, 3));
        return CxeStep::Continue;
    case 192:
        jumpIf(machine, loopVal > b[0], littleEndian(b + 1, 3));
        return CxeStep::Continue;
    case 193:
        jumpIf(machine, loopVal == b[0], littleEndian(b + 1, 3));
        return CxeStep::Continue;
    default:
        break;
    }
    if (op <= 84) {
        // Three banks of 16 fixed-rate plays: sound n on voice n.
        static constexpr int BankRates[] = {22050, 11025, 5513};
        // Opcodes 33..36 were handled above, so op is 37..84 here. Opcode 53 gives bank 1 and n =
        // 1: sound 1 at 11025.
        const int bank = (op - 37) / 16;
        const int n = (op - 37) % 16 + 1;
        play(machine, n, n, BankRates[bank], false);
        light(machine, n);
    } else if (op >= 90 && op <= 105) {
        setVolume(machine, op - 89, b[0]);
        light(machine, op - 89);
    } else if (op >= 107 && op <= 122) {
        playNote(machine, op - 106, op - 106, b[0]);
        light(machine, op - 106);
    } else if (op >= 125 && op <= 140) {
        const int voice = kitVoice(machine, op - 124);
        // An operand of 65535 reaches the mixer whole under the level editor's rule, but as 65535
        // % 32768 = 32767 under the music editor's.
        const uint32_t frequency = littleEndian(b, 2);
        if (!machine.mapping.bendSoundingVoicesOnly)
            machine.sound.setVoiceFrequency(voice, int(frequency));
        else if (machine.sound.voicePlaying(voice))
            machine.sound.setVoiceFrequency(voice, int(frequency % 32768));
        light(machine, op - 124);
    } else if (op >= 142 && op <= 157)
        jumpIf(machine, loopVal < op - 142, littleEndian(b, 3));
    else if (op >= 158 && op <= 173)
        jumpIf(machine, loopVal > op - 158, littleEndian(b, 3));
    else if (op >= 174 && op <= 189)
        jumpIf(machine, loopVal == op - 174, littleEndian(b, 3));
    // 194..255 do nothing; their operands are skipped.
    return CxeStep::Continue;
}

std::string instructionText(const CxeInstruction& instruction) {
    std::string text = " " + std::to_string(instruction.opcode);
    for (int i = 0; i < instruction.operandCount; ++i)
        text += " " + std::to_string(instruction.operands[size_t(i)]);
    return text;
}

CxeStep CxeRunPass(CxeMachine& machine) {
    // The pass that brings the countdown to 0 still returns Wait; the next one fetches an
    // instruction.
    if (machine.countDown > 0) {
        --machine.countDown;
        return CxeStep::Wait;
    }
    for (int i = 0; i < CxeInstructionsPerPass; ++i) {
        const CxeStep step = CxeExecuteInstruction(machine);
        if (step != CxeStep::Continue) return step;
    }
    // The instruction limit was reached. The pointer stays where it is, so the next pass goes on
    // from there.
    return CxeStep::Wait;
}

} // namespace music
