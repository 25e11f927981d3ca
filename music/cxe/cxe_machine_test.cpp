/*
 * Runs small bytecode programs and compares the mixer calls they cause, each logged with the
 * number of its pass. The fixture connects a machine to a zeroed store and to the logging calls; a
 * test loads code, then runs whole passes or single instructions. Parameterised suites cover
 * waits, sounds and jump conditions, and the remaining tests cover the level editor's mapping,
 * endless loops, restarts and the edges of the store.
 */
#include "music/cxe/cxe_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/cxe/sound_log_test_support.h"

namespace music {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The log is one object shared by the tests, so SetUp resets it first. The store pages point into
// `bytes`, which must therefore keep its size and place while the machine runs.
class CxeMachineTest : public testing::Test {
  protected:
    void SetUp() override {
        soundLog().reset();
        machine.sound = loggingSoundCalls();
        machine.pitchTable = buildPitchTable();
        for (int page = 0; page < CxePages; ++page)
            machine.store.pages[size_t(page)] = bytes.data() + size_t(page) * CxePageBytes;
    }

    // Overwrites just the start of the store. The zeros behind the code end the music, so test
    // programs need no end opcode of their own.
    void load(const std::vector<uint8_t>& code) {
        std::copy(code.begin(), code.end(), bytes.begin());
    }

    // Runs passes until the music ends; returns the pass that ended it, or -1.
    int runPasses(int maxPasses, int firstPass = 0) {
        for (int pass = firstPass; pass < maxPasses; ++pass) {
            // Set before the pass runs, so that the calls it makes are logged under its number.
            soundLog().pass = pass;
            if (CxeRunPass(machine) == CxeStep::End) return pass;
        }
        return -1;
    }

    // Executes single instructions until the end, logging each as the display shows it.
    std::vector<std::string> instructionLog(int limit = 100) {
        std::vector<std::string> log;
        for (int i = 0; i < limit; ++i) {
            const CxeStep step = CxeExecuteInstruction(machine);
            log.push_back(instructionText(machine.last));
            if (step == CxeStep::End) break;
        }
        return log;
    }

    std::vector<uint8_t> bytes = std::vector<uint8_t>(CxeStoreBytes);
    CxeMachine machine;
};

TEST_F(CxeMachineTest, NoteWaitNoteLightsVoiceOneTwice) {
    // Opcode 10 sets the countdown to 9, so the second 37 plays in pass 10. The zero behind it
    // ends the music in that same pass.
    load({37, 10, 37});
    EXPECT_EQ(CxeRunPass(machine), CxeStep::Wait);
    EXPECT_EQ(machine.meter[1], MeterLit);
    // Cleared by hand so that the check further down proves the second note lit the column again.
    machine.meter[1] = 0;
    EXPECT_EQ(runPasses(20, 1), 10);
    EXPECT_THAT(soundLog().calls("play"),
                ElementsAre("0: play 1 1 22050 0", "10: play 1 1 22050 0"));
    EXPECT_EQ(machine.meter[1], MeterLit);
    EXPECT_EQ(machine.meter[0], 0); // a wait lights nothing
    EXPECT_THAT(instructionText(machine.last), " 0");
}

TEST_F(CxeMachineTest, LoopValCountDownRunsWithinOnePass) {
    // The jump goes to offset 2, the decrement. loopVal falls from 2 to 1 and jumps, then to 0 and
    // falls through to the zero at offset 7, which leaves the pointer at 8.
    load({85, 2, 36, 158, 2, 0, 0});
    EXPECT_THAT(instructionLog(),
                ElementsAre(" 85 2", " 36", " 158 2 0 0", " 36", " 158 2 0 0", " 0"));
    EXPECT_EQ(machine.loopVal, 0);
    EXPECT_EQ(machine.pointer, 8u);
    EXPECT_EQ(machine.meter[0], MeterLit);

    // The copy reads the same store pages. The loop holds no wait, so a single pass must reach the
    // end.
    CxeMachine fresh = machine;
    fresh.pointer = 0;
    fresh.loopVal = 0;
    EXPECT_EQ(CxeRunPass(fresh), CxeStep::End);
}

struct WaitCase {
    std::vector<uint8_t> code;
    // The pass, counted from 0, in which a 37 appended to `code` plays.
    int notePass;
};

class CxeWait : public CxeMachineTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(CxeWait, NextInstructionRunsThatManyPassesLater) {
    std::vector<uint8_t> code = GetParam().code;
    code.push_back(37);
    load(code);
    // The music ends right behind the note, so the pass that ends it is also the note's pass. The
    // limit lies well above the longest case, 3858.
    EXPECT_EQ(runPasses(70000), GetParam().notePass);
    EXPECT_THAT(soundLog().calls("play"),
                ElementsAre(std::to_string(GetParam().notePass) + ": play 1 1 22050 0"));
}

// 124 0 1 is 256 in little-endian order and plays in pass 257; 0x11 0x0F 0 is 3857 and plays in
// pass 3858. A wait of 0 still ends its pass, so 1 and 106 0 both give pass 1.
INSTANTIATE_TEST_SUITE_P(Cases, CxeWait,
                         testing::Values(WaitCase{{106, 40}, 41}, WaitCase{{1}, 1},
                                         WaitCase{{124, 0, 1}, 257}, WaitCase{{32}, 32},
                                         WaitCase{{106, 0}, 1}, WaitCase{{141, 2, 0, 0}, 3},
                                         WaitCase{{141, 0x11, 0x0F, 0}, 3858}));

struct SoundCase {
    std::vector<uint8_t> code;
    // The whole log expected from pass 0, in order; empty when no call may be made.
    std::vector<std::string> calls;
};

class CxeSound : public CxeMachineTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(CxeSound, ReachesTheMixer) {
    // Voice 1 alone counts as sounding, so a bend of voice 2 must be dropped.
    soundLog().sounding[1] = true; // for the pitch bends
    load(GetParam().code);
    runPasses(1);
    EXPECT_THAT(soundLog().all(), ElementsAreArray(GetParam().calls));
}

// `operand` brings its own leading blank, or is empty for a call that takes just the voice.
std::vector<std::string> allVoices(const std::string& call, const std::string& operand) {
    std::vector<std::string> lines;
    for (int voice = 1; voice <= 16; ++voice)
        lines.push_back("0: " + call + " " + std::to_string(voice) + operand);
    return lines;
}

// Volumes wrap at 64, so 70 becomes 6 and 69 becomes 5. Opcode 200 takes four operands, so the
// four 37s behind it are skipped and 38 is the first note to play.
INSTANTIATE_TEST_SUITE_P(
    Cases, CxeSound,
    testing::Values(
        SoundCase{{52}, {"0: play 16 16 22050 0"}}, SoundCase{{53}, {"0: play 1 1 11025 0"}},
        SoundCase{{84}, {"0: play 16 16 5513 0"}},
        SoundCase{{107, 24 + 32}, {"0: play 1 1 22050 1"}},
        SoundCase{{122, 24 + 64}, {"0: play 16 16 22050 0"}}, // loops only at div 32 = 1
        SoundCase{{107, 31}, {"0: play 1 1 31183 0"}},        // note 31 plays as 30
        SoundCase{{123, 16 * 5 + 2, 12 + 32}, {"0: play 3 6 11025 1"}},
        SoundCase{{90, 70}, {"0: volume 1 6"}}, SoundCase{{105, 63}, {"0: volume 16 63"}},
        SoundCase{{89, 17}, {"0: stop 2"}}, SoundCase{{125, 0x10, 0x27}, {"0: frequency 1 10000"}},
        SoundCase{{125, 0xFF, 0xFF}, {"0: frequency 1 32767"}},
        SoundCase{{126, 0x10, 0x27}, {}}, // voice 2 is silent: no bend
        SoundCase{{200, 37, 37, 37, 37, 38}, {"0: play 2 2 22050 0"}},
        SoundCase{{33}, allVoices("stop", "")}, SoundCase{{88, 69}, allVoices("volume", " 5")}));

struct JumpCase {
    uint8_t loopVal;
    std::vector<uint8_t> jump; // opcode and operands before the address
    bool taken;
};

class CxeJump : public CxeMachineTest, public testing::WithParamInterface<JumpCase> {};

// Layout: 85 L, jump to the 37 at the end, 38 0 when it falls through.
TEST_P(CxeJump, FollowsTheCondition) {
    const JumpCase& c = GetParam();
    std::vector<uint8_t> code = {85, c.loopVal};
    code.insert(code.end(), c.jump.begin(), c.jump.end());
    // Counts the three address bytes and the 38 0 that follow. With the lone opcode 190,
    // code.size() is 3 and the target is 8, the offset of the last 37. The 0 after 38 keeps a
    // fall-through from reaching that note.
    const auto target = uint8_t(code.size() + 3 + 2);
    code.insert(code.end(), {target, 0, 0, 38, 0, 37, 0});
    load(code);
    runPasses(1);
    EXPECT_THAT(soundLog().calls("play"),
                ElementsAre(c.taken ? "0: play 1 1 22050 0" : "0: play 2 2 22050 0"));
}

// Each comparison is tried where its answer changes: 145 jumps while loopVal is below 3, so 2
// jumps and 3 does not. Opcodes 191..193 carry the value to compare as an operand instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, CxeJump,
    testing::Values(JumpCase{2, {142 + 3}, true}, JumpCase{3, {142 + 3}, false},
                    JumpCase{2, {158 + 1}, true}, JumpCase{1, {158 + 1}, false},
                    JumpCase{4, {174 + 4}, true}, JumpCase{5, {174 + 4}, false},
                    JumpCase{9, {190}, true}, JumpCase{19, {191, 20}, true},
                    JumpCase{20, {191, 20}, false}, JumpCase{21, {192, 20}, true},
                    JumpCase{20, {192, 20}, false}, JumpCase{20, {193, 20}, true},
                    JumpCase{21, {193, 20}, false}));

TEST_F(CxeMachineTest, LevelMappingMovesVoicesAndSlots) {
    machine.mapping = CxeMapping{13, 22, false};
    // Operand 33 is sound 2 on voice 3, hence slot 23 and voice 15. Opcode 40 is sound 4 on voice
    // 4, hence slot 25 and voice 16, and 89 15 stops voice 16, which is kit voice 28.
    load({123, 16 * 2 + 1, 24 + 32, 40, 89, 15, 90, 63, 33});
    runPasses(1);
    std::vector<std::string> expected = {"0: play 23 15 22050 1", "0: play 25 16 22050 0",
                                         "0: stop 28", "0: volume 13 63"};
    for (int voice = 13; voice <= 28; ++voice)
        expected.push_back("0: stop " + std::to_string(voice));
    EXPECT_THAT(soundLog().all(), ElementsAreArray(expected));
}

TEST_F(CxeMachineTest, LevelBendsAnyVoiceWithTheWholeOperand) {
    machine.mapping = CxeMapping{13, 22, false};
    // Opcodes 125 and 140 are the first and last bends, reaching kit voices 13 and 28.
    load({125, 0xFF, 0xFF, 140, 0x10, 0x27});
    runPasses(1); // no voice is sounding
    EXPECT_THAT(soundLog().all(), ElementsAre("0: frequency 13 65535", "0: frequency 28 10000"));
}

TEST_F(CxeMachineTest, LoopWithoutWaitEndsThePass) {
    load({35, 190, 0, 0, 0});
    EXPECT_EQ(CxeRunPass(machine), CxeStep::Wait);
    // Each round takes two instructions, so one pass adds 32768 to loopVal, which wraps to 0 in
    // eight bits.
    EXPECT_EQ(machine.loopVal, uint8_t(CxeInstructionsPerPass / 2));
    EXPECT_EQ(CxeRunPass(machine), CxeStep::Wait);
}

TEST_F(CxeMachineTest, RestartGoesBackToTheStartWithLoopValZero) {
    // The first pass stops at the wait, opcode 1, with loopVal 2. After the restart the count
    // reaches 2 again rather than 4, which shows that 34 cleared it.
    load({35, 35, 1, 37, 34});
    EXPECT_EQ(CxeRunPass(machine), CxeStep::Wait);
    EXPECT_EQ(machine.loopVal, 2);
    EXPECT_EQ(CxeRunPass(machine), CxeStep::Wait); // 37, then restart and two increments
    EXPECT_EQ(machine.loopVal, 2);
    EXPECT_EQ(machine.pointer, 3u);
    EXPECT_THAT(soundLog().calls("play"), ElementsAre("0: play 1 1 22050 0"));
}

TEST_F(CxeMachineTest, BytesPastTheStoreEndTheMusic) {
    load({190, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(CxeRunPass(machine), CxeStep::End);
    // Fetching the 0 from past the store still moves the pointer on by one.
    EXPECT_EQ(machine.pointer, 0xFFFFFFu + 1);
    EXPECT_THAT(soundLog().all(), IsEmpty());
}

TEST_F(CxeMachineTest, StoreIsReadAcrossItsPages) {
    // The wait opcode is the last byte of the first page, at offset 63999. Its operand 3 delays
    // the 38 behind it to pass 4.
    bytes[CxePageBytes - 1] = 106;
    bytes[CxePageBytes] = 3; // the operand lies in the second page
    bytes[CxePageBytes + 1] = 38;
    load({190, uint8_t((CxePageBytes - 1) & 0xFF), uint8_t((CxePageBytes - 1) >> 8), 0});
    EXPECT_EQ(runPasses(10), 4);
    EXPECT_THAT(soundLog().calls("play"), ElementsAre("4: play 2 2 22050 0"));
}

} // namespace
} // namespace music
