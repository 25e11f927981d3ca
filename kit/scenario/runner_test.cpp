/*
 * Plays short scripts through advanceRun under a headless program loop and checks what the program
 * saw in each pass. The fixture's run parses and starts a script, then repeats three steps: read
 * the input, call the draw callback, wait for the retrace, where the pass hook plays the script
 * on. A command's effect therefore shows in the pass after that retrace, and pass 0 is seen before
 * the script has begun. The hook hands its result to the loop through the static outcome. What a
 * test puts on the screen stays there between its runs.
 */
#include "kit/scenario/runner.h"

#include "kit/headless/headless_backend.h"
#include "kit/input/keyboard.h"
#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/text/text_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace kit::scenario {
namespace {

using namespace std::string_literals;

// What the program saw in one pass of its loop.
struct Pass {
    // The characters read in the pass, joined. An extended key such as F11 adds two, a zero first.
    std::string keys;
    uint8_t scanCode;
    // Modifier bits: the tests see 0x02 with Shift held and 0x04 with Ctrl.
    uint8_t flags417;
    int mouseX, mouseY;
    bool left, right;
    int wheel;
    // Seconds since midnight, with fractions.
    double time;
};

class Runner : public testing::Test {
  protected:
    // Runs once for the suite, so the backend and subsystems are registered a single time, before
    // the first kit::init; init and close then come around each test.
    static void SetUpTestSuite() {
        kit::backend::select(kit::headless::backend());
        kit::backend::addSubsystem(kit::sound::soundSubsystem());
        kit::backend::addSubsystem(kit::text::textSubsystem());
        kit::backend::addSubsystem(kit::input::inputSubsystem());
    }
    void SetUp() override {
        ASSERT_EQ(kit::init(1, 1, 0), 0);
        // The process id keeps test processes that run side by side out of each other's files.
        directory = std::filesystem::temp_directory_path() /
                    ("scenario_runner_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        kit::backend::setPassHook(hook);
    }
    void TearDown() override {
        // The hook goes first, so that no retrace from here on reaches the script.
        kit::backend::setPassHook(nullptr);
        kit::close();
        std::filesystem::remove_all(directory);
    }

    // A static member, so that it can be passed as a plain function; outcome has to be static for
    // the same reason. Once the run has ended, a further retrace leaves the outcome as it is
    // instead of calling advanceRun again.
    static void hook() {
        if (!outcome.ended) outcome = advanceRun();
    }

    // Runs the script against a program loop that reads its input, runs `draw` and waits for
    // the retrace, until the run ends.
    Outcome run(const char* script, const std::function<void(int)>& draw = {}) {
        std::vector<Command> commands;
        std::string error;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this method returns an Outcome.
        EXPECT_TRUE(parseScript(script, commands, error)) << error;
        startRun(std::move(commands), "test.scn", directory.string());
        // Must be cleared before the loop: while the outcome of an earlier run still says ended,
        // the loop would not start and the hook would do nothing.
        outcome = {};
        passes.clear();
        // The limit stops a script that never ends from hanging the test; the outcome returned
        // then still has ended == false.
        for (int pass = 0; !outcome.ended && pass < 1000; ++pass) {
            Pass seen{};
            while (keyWaiting()) seen.keys += readKey();
            seen.scanCode = lastScanCode();
            seen.flags417 = biosFlags417();
            seen.mouseX = mouseX();
            seen.mouseY = mouseY();
            seen.left = mouseLeft();
            seen.right = mouseRight();
            // As the editors read it: only in a pass without a key.
            seen.wheel = seen.keys.empty() ? readWheel() : 0;
            seen.time = timeOfDay();
            passes.push_back(seen);
            if (draw) draw(pass);
            kit::waitRetrace();
        }
        return outcome;
    }

    // Binary mode keeps the byte offsets and sizes that the tests compare. A file that cannot be
    // opened reads as "".
    std::string read(const std::string& name) {
        std::ifstream file(directory / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Row and column count from 1, as in scripts: write(3, 10, ...) starts at cell 2 * 80 + 9 =
    // 169 of the shown page. The text ends at its first zero byte, so a cell with code 0 has to be
    // set directly.
    static void write(int row, int column, const char* text, uint8_t attribute) {
        Cell* cells = textPage(shownTextPage());
        for (int i = 0; text[i]; ++i)
            cells[(row - 1) * TextColumns + column - 1 + i] = {static_cast<uint8_t>(text[i]),
                                                               attribute};
    }

    static inline Outcome outcome;
    std::vector<Pass> passes;
    std::filesystem::path directory;
};

// The retrace after pass 0 presses the chord and stops at the first `pass`; the next one releases
// it and stops at the second; the third finds no command left and ends the run. That makes three
// passes seen.
TEST_F(Runner, KeyIsDownInOnePassAndUpInTheNext) {
    const Outcome result = run("key Shift+a\npass\npass\n");
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_EQ(passes.size(), 3u); // start-up, then the two passes of the script
    EXPECT_EQ(passes[0].keys, "");
    EXPECT_EQ(passes[1].keys, "A");
    EXPECT_EQ(passes[1].flags417, 0x02);
    EXPECT_EQ(passes[1].scanCode, 0x1E);
    EXPECT_EQ(passes[2].keys, "");
    EXPECT_EQ(passes[2].flags417, 0x00);
    EXPECT_EQ(passes[2].scanCode, 0x2A + 128); // Shift let go last
}

// The three characters expand to three key and pass pairs; with F11 and its own pass that is four
// passes after start-up.
TEST_F(Runner, TypeGivesOneCharacterPerPass) {
    run("type \"Hi!\"\nkey F11\npass\n");
    ASSERT_EQ(passes.size(), 5u);
    EXPECT_EQ(passes[1].keys, "H");
    EXPECT_EQ(passes[2].keys, "i");
    EXPECT_EQ(passes[3].keys, "!");
    // The s suffix makes a std::string of both bytes; a plain literal would be cut off at the
    // leading zero.
    EXPECT_EQ(passes[4].keys, "\0\x85"s);
}

TEST_F(Runner, DownHoldsAKeyAndModifiersUntilUp) {
    run("down Space\ndown RCtrl\npass 3\nup RCtrl\nkey c\npass\nup Space\npass\n");
    ASSERT_EQ(passes.size(), 6u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(passes[i].scanCode, 0x1D) << i; // right Ctrl came last
        EXPECT_EQ(passes[i].flags417, 0x04) << i;
    }
    EXPECT_EQ(passes[1].keys, " "); // holding a key types it once
    EXPECT_EQ(passes[4].keys, "c"); // Ctrl was let go first in the same retrace
    EXPECT_EQ(passes[4].scanCode, 0x2E);
    // A released key reports its scan code plus 128, here 57 + 128 = 185 for Space.
    EXPECT_EQ(passes[5].scanCode, 57 + 128);
}

// `press` holds its button until `release`, while `click` presses for one pass only: the left
// button is down in pass 2 and up in pass 3 without a command for it.
TEST_F(Runner, MouseMovesPressesAndClicks) {
    run("mouse 100 50\npress right\npass\nrelease right\nclick 10 20\npass\npass\n");
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_EQ(passes[1].mouseX, 100);
    EXPECT_EQ(passes[1].mouseY, 50);
    EXPECT_TRUE(passes[1].right);
    EXPECT_FALSE(passes[2].right);
    EXPECT_TRUE(passes[2].left);
    EXPECT_EQ(passes[2].mouseX, 10);
    EXPECT_FALSE(passes[3].left);
}

// The notches of a `wheel` command reach the program one a pass, as keys from the buffer; a
// pass that reads a key leaves them waiting.
TEST_F(Runner, WheelNotchesComeOneAPass) {
    run("wheel down 3\npass\nkey a\npass 4\nwheel up\npass\nwheel down 2\nwheel up 1\npass 2\n");
    std::vector<int> wheel;
    for (const Pass& pass : passes) wheel.push_back(pass.wheel);
    // Start-up, then: -1; the key's pass reads none; -1, -1, then nothing waits; +1; the
    // turn up drops the two notches down still waiting, so +1 once more and nothing.
    EXPECT_EQ(wheel, (std::vector<int>{0, -1, 0, -1, -1, 0, 1, 1, 0}));
}

// Attribute 0x1F is foreground 15 on background 1, and the CP437 byte 0xCD is the character the
// script writes in UTF-8 as ═. The nine spaces cover columns 1 to 9, just before the text.
TEST_F(Runner, ExpectationsThatHoldLetTheRunFinish) {
    write(3, 10, "File \xCD", 0x1F);
    const Outcome result = run("expect-text 3 10 \"File ═\"\n"
                               "expect-attr 3 10 15 1\n"
                               "expect-text 3 1 \"         \"\n"
                               "expect-mode text\n");
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.message, "");
}

// The message is made of script name, line number, the command as written and what was found.
// Attribute 0x4E reads as 14 on 4: the low digit E is the foreground, the high digit 4 the
// background.
TEST_F(Runner, FailedExpectationsEndWithWhatWasFound) {
    write(3, 10, "Fine", 0x4E);
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"expect-text 3 10 \"File\"",
         "test.scn: line 1: expect-text 3 10 \"File\": found \"Fine\""},
        {"pass\nexpect-attr 3 11 14 1", "test.scn: line 2: expect-attr 3 11 14 1: found 14 on 4"},
        {"expect-pixel 0 0 0", "test.scn: line 1: expect-pixel 0 0 0: the screen is in text mode"},
        {"expect-mode graphics",
         "test.scn: line 1: expect-mode graphics: the screen is in text mode"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.script);
        EXPECT_TRUE(result.ended) << c.script;
        EXPECT_EQ(result.exitCode, FailedExpectationExit) << c.script;
        EXPECT_EQ(result.message, c.message) << c.script;
    }
}

// Uses the last pixel of the 320x200 layer, so both upper limits are covered too. A text
// expectation in graphics mode counts as a failed expectation, not as a script error.
TEST_F(Runner, PixelExpectationsReadLayerZero) {
    setVideoMode(VideoMode::Graphics);
    setByte(Screen, 319, 199, 42);
    EXPECT_EQ(run("expect-pixel 319 199 42\nexpect-mode graphics").exitCode, 0);
    const Outcome result = run("expect-pixel 319 199 41");
    EXPECT_EQ(result.exitCode, FailedExpectationExit);
    EXPECT_EQ(result.message, "test.scn: line 1: expect-pixel 319 199 41: found 42");
    EXPECT_EQ(run("expect-text 1 1 \"a\"").exitCode, FailedExpectationExit);
}

// The first run comes before the mode is switched, since the palette can be checked in graphics
// mode only. One component that differs is enough to fail, and the message then lists all three
// found.
TEST_F(Runner, ColourExpectationsReadTheDacPalette) {
    EXPECT_EQ(run("expect-colour 7 0 0 0").message,
              "test.scn: line 1: expect-colour 7 0 0 0: the screen is in text mode");
    setVideoMode(VideoMode::Graphics);
    const uint8_t rgb[3] = {63, 20, 1};
    setPalette(rgb, 7, 1);
    EXPECT_EQ(run("expect-colour 7 63 20 1").exitCode, 0);
    const Outcome result = run("expect-colour 7 63 21 1");
    EXPECT_EQ(result.exitCode, FailedExpectationExit);
    EXPECT_EQ(result.message, "test.scn: line 1: expect-colour 7 63 21 1: found 63 20 1");
}

// The text is drawn before the retrace of the same pass, so that retrace already finds it: the
// wait ends after pass 5, with six passes seen.
TEST_F(Runner, WaitTextLetsPassesRunUntilItShows) {
    const auto drawReadyAtPassFive = [](int pass) {
        if (pass == 5) write(1, 1, "READY", 0x07);
    };
    Outcome result = run("wait-text 1 1 \"READY\" 10\n", drawReadyAtPassFive);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(passes.size(), 6u);
    // Blanks the text page; READY from the first run would otherwise satisfy the second wait at
    // once.
    text::textSubsystem()->init(1, 1);
    // The check fails at the retraces after passes 0, 1 and 2, each time letting one more pass
    // run, and gives up at the one after pass 3. Hence four passes, and READY at pass 5 comes too
    // late.
    result = run("wait-text 1 1 \"READY\" 3\n", drawReadyAtPassFive);
    EXPECT_EQ(result.exitCode, FailedExpectationExit);
    EXPECT_EQ(result.message,
              "test.scn: line 1: wait-text 1 1 \"READY\" 3: not seen in 3 passes, found \"     \"");
    EXPECT_EQ(passes.size(), 4u);
}

// Both scripts parse without error; only playing them shows that Space is not down or that the
// folder does not exist.
TEST_F(Runner, ScriptErrorsAtRunTimeEndWithCodeTwo) {
    Outcome result = run("pass\nup Space\n");
    EXPECT_EQ(result.exitCode, ScriptErrorExit);
    EXPECT_EQ(result.message, "test.scn: line 2: up Space: that key is not held down");
    result = run("dump no/such/folder/screen.txt");
    EXPECT_EQ(result.exitCode, ScriptErrorExit);
    EXPECT_NE(result.message.find("cannot write"), std::string::npos) << result.message;
}

TEST_F(Runner, TextDumpIsUtf8WithAnAttributeFile) {
    write(1, 1, "\xC9\xCD", 0x1F);
    // Column 79 of the last row leaves one blank cell after it, so the last line of the dump ends
    // in a space before its newline.
    write(25, 79, "\x01", 0xF0);
    textPage(shownTextPage())[TextColumns + 2].character = 0; // a blank cell
    ASSERT_EQ(run("dump screen.txt").exitCode, 0);
    const std::string dump = read("screen.txt");
    const std::string attributes = read("screen.txt.attr");
    const std::string blankLine = std::string(80, ' ') + "\n";
    std::string wantDump = "╔═" + std::string(78, ' ') + "\n";
    for (int row = 2; row <= 24; ++row) wantDump += blankLine;
    wantDump += std::string(78, ' ') + "☺ \n";
    EXPECT_EQ(dump, wantDump);
    std::string grey;
    for (int i = 0; i < 80; ++i) grey += "07";
    std::string wantAttributes = "1F1F" + grey.substr(4) + "\n";
    for (int row = 2; row <= 24; ++row) wantAttributes += grey + "\n";
    // Two digits a cell: the 78 cells before column 79 take 156 digits, then come F0 and the
    // untouched 07 of column 80.
    wantAttributes += grey.substr(0, 156) + "F007\n";
    EXPECT_EQ(attributes, wantAttributes);
}

TEST_F(Runner, GraphicsDumpAndScreenshotsArePngFiles) {
    ASSERT_EQ(run("screenshot text.png").exitCode, 0);
    setVideoMode(VideoMode::Graphics);
    ASSERT_EQ(run("dump graphics.png").exitCode, 0);
    for (const char* name : {"text.png", "graphics.png"}) {
        const std::string png = read(name);
        // Makes sure that the eight bytes from offset 16 exist before they are compared below.
        ASSERT_GT(png.size(), 24u) << name;
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n") << name;
    }
    // Width and height in the IHDR chunk, big-endian.
    EXPECT_EQ(read("text.png").substr(16, 8), "\0\0\x02\xD0\0\0\x01\x90"s);   // 720x400
    EXPECT_EQ(read("graphics.png").substr(16, 8), "\0\0\x01\x40\0\0\0\xC8"s); // 320x200
}

// The clock moves 1/70 second a pass and shows the set time in the first pass after the command.
// Pass 36 is 35 steps later, so half a second; pass 70 is 69 steps later and still short of
// midnight. The doubles are compared exactly, with no tolerance.
TEST_F(Runner, TimeSetsTheHeadlessClockExactly) {
    run("time 23:59:59\npass 70\ntime 10:00:00\npass 35\n");
    ASSERT_EQ(passes.size(), 106u);
    EXPECT_EQ(passes[1].time, 23 * 3600 + 59 * 60 + 59); // the pass after the command
    EXPECT_EQ(passes[36].time, 23 * 3600 + 59 * 60 + 59.5);
    EXPECT_EQ(passes[70].time, 86399.0 + 69 / 70.0);
    EXPECT_EQ(passes[71].time, 10 * 3600.0);
    EXPECT_EQ(passes[105].time, 10 * 3600.0 + 34 / 70.0);
}

TEST_F(Runner, SameScriptSameRun) {
    const char* script = "time 08:00:00\ntype \"ab\"\nclick 5 5\npass 10\nkey Esc\npass\n";
    run(script);
    // A copy, because the second run clears passes.
    const std::vector<Pass> first = passes;
    run(script);
    ASSERT_EQ(passes.size(), first.size());
    for (size_t i = 1; i < passes.size(); ++i) { // pass 0 ran before the script began
        EXPECT_EQ(passes[i].keys, first[i].keys) << i;
        EXPECT_EQ(passes[i].time, first[i].time) << i;
        EXPECT_EQ(passes[i].left, first[i].left) << i;
    }
}

TEST_F(Runner, WavCaptureWritesEveryPassBetweenStartAndStop) {
    ASSERT_EQ(run("wav start sound.wav\npass 10\nwav stop\n").exitCode, 0);
    const std::string wav = read("sound.wav");
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // A 44-byte header, then two bytes for each of the SamplesPerPass samples of ten passes.
    EXPECT_EQ(wav.size(), 44u + 10 * SamplesPerPass * 2);
}

} // namespace
} // namespace kit::scenario
