/*
 * Tests the player without a display or a real clock, and the monitor screen on its own. Hooks
 * stand in for the retrace and the keyboard, and a log notes the sound calls together with their
 * pass. The hooks are plain function pointers and cannot carry state, so the pass counter, the
 * key's pass and the fatal texts are globals that SetUp resets. A test writes a small song file,
 * plays it, then checks the log, the editor's state or the shown page.
 */
#include "music/play/cxe_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "music/cxe/cxe_test_support.h"
#include "music/cxe/sound_log_test_support.h"
#include "music/play/cxe_display.h"
#include "music/play/offline_render.h"
#include "music/play/render_test_support.h"
#include "music/state/editor.h"
#include "music/store/cxe_file.h"

namespace music {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first wait raises this to 0, so -1 after a play means that the pass loop was never entered.
int passesWaited = -1;
// At -1 no key comes: the player reads the keyboard after a wait, when the counter is at least 0.
int keyPass = -1;
std::vector<std::string> fatalMessages;

// Stands in for the retrace wait and starts a new pass, so sound calls logged after it carry that
// pass's number.
void stepPass(int) {
    soundLog().pass = ++passesWaited;
}
std::string keyAtPass() {
    return passesWaited == keyPass ? "x" : "";
}
// What the fatal path would print for the player's result, if it asks for the fatal path.
void recordFatal(const StoreResult& result) {
    if (result.outcome == StoreOutcome::Fatal) fatalMessages.push_back(result.fatalText);
}

// Gives each test an offline kit, a logging sound and a scratch folder holding one loadable
// sample, TONE.WAV.
class CxePlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::initOffline(23, 17), 0) << kit::errorText();
        soundLog().reset();
        passesWaited = -1;
        keyPass = -1;
        fatalMessages.clear();
        // Set before any play, because the player takes its sound calls from the editor's
        // playback.
        editor->playback.sound = loggingSoundCalls();
        editor->pitchTable = buildPitchTable();
        writeBytes(folder.path / "TONE.WAV", toneWav(500, 200));
    }
    void TearDown() override { kit::close(); }

    void play(const std::vector<uint8_t>& file) {
        writeBytes(folder.path / "SONG.CXE", file);
        recordFatal(PlayCxe(*editor, "SONG.CXE", hooks));
    }

    ScratchFolder folder{"player"};
    std::unique_ptr<Editor> editor = std::make_unique<Editor>();
    // The third hook is left out and keeps its default, the kit's own close request.
    PlayerHooks hooks{stepPass, keyAtPass};
};

// The log lines the end of the pass loop must leave, stop before volume for each voice: for pass 5
// they begin "5: stop 1", "5: volume 1 63" and number 34.
std::vector<std::string> silencedVoices(int pass) {
    std::vector<std::string> lines;
    for (int voice = 1; voice <= 17; ++voice) {
        lines.push_back(std::to_string(pass) + ": stop " + std::to_string(voice));
        lines.push_back(std::to_string(pass) + ": volume " + std::to_string(voice) + " 63");
    }
    return lines;
}

TEST_F(CxePlayerTest, FileOfOneBytecodeByteIsPlayed) {
    const std::vector<uint8_t> file = testing::cxeFileBytes({"TONE.WAV"}, {37});
    // 200 header bytes and one of bytecode, the shortest file that is accepted.
    ASSERT_EQ(file.size(), 201u);
    play(file);
    EXPECT_THAT(fatalMessages, IsEmpty());
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_THAT(soundLog().calls("play"), ElementsAre("0: play 1 1 22050 0"));
    EXPECT_EQ(editor->store.sampleNames[0], "TONE.WAV");
    EXPECT_EQ(passesWaited, 0); // the zero byte after the file ends the music in pass 0
}

TEST_F(CxePlayerTest, FileOfTheHeaderAloneIsInvalid) {
    play(testing::cxeFileBytes({"TONE.WAV"}, {}));
    // The value of InvalidFileMessage. This file has 200 bytes, one too few.
    EXPECT_EQ(editor->shell.dialogState, 2);
    EXPECT_THAT(soundLog().calls("play"), IsEmpty());
    EXPECT_THAT(fatalMessages, IsEmpty());
    EXPECT_EQ(passesWaited, -1);
}

TEST_F(CxePlayerTest, WrongMagicIsInvalid) {
    std::vector<uint8_t> file = testing::cxeFileBytes({}, {37, 37});
    // Spoils the last magic byte alone. With two bytes of bytecode the length is fine, so the
    // magic must be what is refused.
    file[7] = 0xFF;
    play(file);
    EXPECT_EQ(editor->shell.dialogState, 2);
    EXPECT_THAT(soundLog().calls("play"), IsEmpty());
}

TEST_F(CxePlayerTest, MissingFileTakesTheFatalPath) {
    // Called directly, since play() would write the song file first.
    recordFatal(PlayCxe(*editor, "NOSUCH.CXE", hooks));
    EXPECT_THAT(fatalMessages, ElementsAre("File not found or bad format"));
}

TEST_F(CxePlayerTest, SampleThatCannotBeLoadedTakesTheFatalPathWithTheKitText) {
    for (const std::string name : {"GONE.WAV", "..\\TONE.WAV"}) {
        // Both rounds share this list, so the first round's text must go before the count is
        // checked. The sound log is not reset and has to stay without a play through both rounds.
        fatalMessages.clear();
        // The first slot names a sample that exists, so the failure comes from the second.
        play(testing::cxeFileBytes({"TONE.WAV", name}, {37}));
        ASSERT_EQ(fatalMessages.size(), 1u) << name;
        EXPECT_FALSE(fatalMessages[0].empty());
        EXPECT_THAT(soundLog().calls("play"), IsEmpty()) << name;
    }
}

TEST_F(CxePlayerTest, NameFieldKeepsPrintableCharactersOnly) {
    editor->store.sampleNames[1] = "OLD.WAV";
    // A blank is code 32 and \x7F is 127, both outside 33..125. Without them the first field reads
    // TONE.WAV, the file SetUp wrote, so it loads; the second shrinks to nothing.
    play(testing::cxeFileBytes({"TO NE.WAV\x7F", "            "}, {37}));
    EXPECT_THAT(fatalMessages, IsEmpty());
    EXPECT_EQ(editor->store.sampleNames[0], "TONE.WAV");
    EXPECT_EQ(editor->store.sampleNames[1], "OLD.WAV"); // an empty field names nothing
}

TEST_F(CxePlayerTest, KeyDuringALongWaitSilencesAllVoices) {
    keyPass = 5;
    // Pass 5 still lies within the wait, so the 38 behind it is never reached and the log holds a
    // single play.
    play(testing::cxeFileBytes({"TONE.WAV"}, {37, 141, 0, 0, 1, 38}));
    const std::vector<std::string> expected = [] {
        std::vector<std::string> lines; // the editor's playback is stopped first
        // These come from stopping the editor's playback, before the first wait, and carry 0 just
        // like the calls of pass 0.
        for (int voice = 1; voice <= MusicVoices; ++voice)
            lines.push_back("0: volume " + std::to_string(voice) + " 63");
        lines.push_back("0: play 1 1 22050 0");
        const std::vector<std::string> silenced = silencedVoices(5);
        lines.insert(lines.end(), silenced.begin(), silenced.end());
        return lines;
    }();
    // Compares the whole log in order, so an extra or misplaced sound call fails too.
    EXPECT_EQ(soundLog().all(), expected);
}

TEST_F(CxePlayerTest, EditorPlaybackIsStoppedFirst) {
    editor->playback.playing = true;
    editor->playback.currentTick = 300;
    // The zero byte ends the music in the first pass; what counts here is the state the editor is
    // left in.
    play(testing::cxeFileBytes({}, {0}));
    EXPECT_FALSE(editor->playback.playing);
    EXPECT_EQ(editor->playback.currentTick, 0);
}

TEST_F(CxePlayerTest, ShownPageIsTheDrawnDisplay) {
    // Pass 0 sets the loop value to 2 and stops at the wait. Pass 1 draws that state and then
    // meets the final 0, so its frame is the one left on the shown page.
    play(testing::cxeFileBytes({"TONE.WAV"}, {85, 2, 1, 0}));
    const kit::Cell* shown = kit::textPage(ShownPage);
    const auto text = [shown](int row, int column, size_t length) {
        std::string out;
        // Rows and columns count from 1 on the screen, but the cells lie in one array from 0, row
        // after row.
        for (size_t i = 0; i < length; ++i)
            out += char(shown[(row - 1) * kit::TextColumns + column - 1 + int(i)].character);
        return out;
    };
    // The label takes 17 columns from column 8, so the file name starts at 25.
    EXPECT_EQ(text(2, 8, 25), "---- Now playing SONG.CXE");
    EXPECT_EQ(text(4, 4, 15), "ByteCode = 1   "); // the wait of pass 0 was the last
    EXPECT_EQ(text(5, 4, 10), "LoopVal =2");
    EXPECT_EQ(text(4, 45, 11), " 1 TONE.WAV");
    EXPECT_EQ(text(23, 16, 22), "Velora CXE Player v1.0");
}

// Draws straight from a machine filled in by hand, with no file, pass loop or kit start-up.
class CxeDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        soundLog().reset();
        // Drawing asks for each voice whether it sounds, so the machine needs working sound calls
        // even here.
        machine.sound = loggingSoundCalls();
    }
    const kit::Cell& cell(int row, int column) {
        return kit::textPage(WorkPage)[(row - 1) * kit::TextColumns + column - 1];
    }
    CxeMachine machine;
    std::array<std::string, SampleSlots> names;
};

TEST_F(CxeDisplayTest, MeterBarsAreColouredByHeight) {
    machine.meter[3] = MeterLit;
    // 9 / 4 gives 2, so the bar of column 0 fills rows 13 and 14 and row 15 stays blank.
    machine.meter[0] = 9; // two cells
    drawCxeDisplay(machine, "A.CXE", names);
    const int expected[8] = {10, 10, 10, 10, 14, 14, 12, 12};
    for (int cell_ = 1; cell_ <= 8; ++cell_) {
        // Cell 1 is on row 13, and meter 3 stands in column 14.
        const kit::Cell& bar = cell(12 + cell_, 8 + 2 * 3);
        EXPECT_EQ(bar.character, 178) << cell_;
        EXPECT_EQ(bar.attribute, expected[cell_ - 1]) << cell_;
    }
    EXPECT_EQ(cell(14, 8).character, 178);
    EXPECT_EQ(cell(15, 8).character, ' ');
    // One drawing takes one count off: 9 becomes 8, and a counter at 0 does not go below it.
    EXPECT_EQ(machine.meter[3], MeterLit - 1);
    EXPECT_EQ(machine.meter[0], 8);
    EXPECT_EQ(machine.meter[1], 0); // a dark meter stays at 0
}

TEST_F(CxeDisplayTest, VoicesInUseAndRegisters) {
    // Only voice 4 sounds, so column 16 must show 1 and its neighbour, voice 3 in column 14, a 0.
    soundLog().sounding[4] = true;
    machine.loopVal = 7;
    machine.pointer = 1234;
    machine.countDown = 56;
    machine.last = CxeInstruction{123, 2, {82, 39, 0, 0}};
    names[15] = "LAST.WAV";
    drawCxeDisplay(machine, "A.CXE", names);
    EXPECT_EQ(cell(11, 8 + 2 * 4).character, '1');
    EXPECT_EQ(cell(11, 8 + 2 * 3).character, '0');
    EXPECT_EQ(cell(11, 8 + 2 * 4).attribute, 10);
    // Voice 16 is at column 8 + 2 * 16 = 40, and its two digits take columns 40 and 41.
    EXPECT_EQ(cell(10, 40).character, '1');
    EXPECT_EQ(cell(10, 41).character, '6');
    EXPECT_EQ(cell(10, 8).character, 'M');
    EXPECT_EQ(cell(10, 8).attribute, 15);
    const auto text = [this](int row, int column, size_t length) {
        std::string out;
        for (size_t i = 0; i < length; ++i) out += char(cell(row, column + int(i)).character);
        return out;
    };
    EXPECT_EQ(text(4, 14, 10), " 123 82 39");
    EXPECT_EQ(text(5, 13, 1), "7");
    EXPECT_EQ(text(6, 13, 4), "1234");
    EXPECT_EQ(text(7, 22, 2), "56");
    // Slot 16 is on row 3 + 16 = 19, the last of the sample list.
    EXPECT_EQ(text(19, 45, 12), " 16 LAST.WAV");
    EXPECT_EQ(cell(19, 45).attribute, 9);
    EXPECT_EQ(cell(2, 25).attribute, 10);
}

} // namespace
} // namespace music
