/*
 * Checks the scenario script parser by feeding whole scripts to parseScript as string literals and
 * looking at what comes out. Good scripts go through a shared helper that returns the command
 * list, and the tests then read kinds, numbers, buttons and texts by position in it. Bad scripts
 * go through a table that pairs each with the exact error message expected. Nothing is executed
 * here: no program, window or audio device takes part.
 */
#include "kit/scenario/script.h"

#include <gtest/gtest.h>

namespace kit::scenario {
namespace {

// A failed parse is reported with the parser's message but does not stop the test, as gtest's
// ASSERT macros cannot be used in a function that returns a value. Callers therefore assert the
// size before they index the result.
std::vector<Command> parsed(const char* script) {
    std::vector<Command> commands;
    std::string error;
    EXPECT_TRUE(parseScript(script, commands, error)) << error;
    return commands;
}

TEST(Script, ParsesEveryCommand) {
    // The order of these lines fixes the indices used below, so a command inserted in the middle
    // shifts every later check. The comment and the blank line yield no command but still count as
    // lines. The last line ends in CR LF, so a script with such line ends must parse too.
    const std::vector<Command> commands = parsed("# a comment\n"
                                                 "\n"
                                                 "pass\n"
                                                 "pass 70   # one second\n"
                                                 "key Shift+Tab\n"
                                                 "down Space\n"
                                                 "up Space\n"
                                                 "mouse 319 199\n"
                                                 "press\n"
                                                 "release right\n"
                                                 "click right 10 20\n"
                                                 "click 5 6\n"
                                                 "dump \"out dir/screen.txt\"\n"
                                                 "screenshot shot.png\n"
                                                 "wav start a.wav\n"
                                                 "wav stop\n"
                                                 "expect-text 25 78 \"╣ \\\"\"\n"
                                                 "expect-attr 1 2 15 4\n"
                                                 "expect-pixel 0 199 255\n"
                                                 "expect-colour 255 63 0 1\n"
                                                 "expect-mode graphics\n"
                                                 "wait-text 3 4 \"OK\" 100\n"
                                                 "wait-pixel 1 2 3 4\n"
                                                 "time 23:59:58\r\n");
    // Must be fatal: the loop below runs to commands.size() and would read past the 22 entries of
    // `kinds` if more came back.
    ASSERT_EQ(commands.size(), 22u);
    const CommandKind kinds[] = {
        CommandKind::Pass,       CommandKind::Pass,        CommandKind::Key,
        CommandKind::Down,       CommandKind::Up,          CommandKind::Mouse,
        CommandKind::Press,      CommandKind::Release,     CommandKind::Click,
        CommandKind::Click,      CommandKind::Dump,        CommandKind::Screenshot,
        CommandKind::WavStart,   CommandKind::WavStop,     CommandKind::ExpectText,
        CommandKind::ExpectAttr, CommandKind::ExpectPixel, CommandKind::ExpectColour,
        CommandKind::ExpectMode, CommandKind::WaitText,    CommandKind::WaitPixel,
        CommandKind::Time};
    for (size_t i = 0; i < commands.size(); ++i) EXPECT_EQ(commands[i].kind, kinds[i]) << i;
    // A bare "pass" means one pass.
    EXPECT_EQ(commands[0].numbers[0], 1);
    EXPECT_EQ(commands[1].numbers[0], 70);
    EXPECT_EQ(commands[1].line, 4);
    // The source keeps the trailing comment and its spacing, though parsing ignores them.
    EXPECT_EQ(commands[1].source, "pass 70   # one second");
    EXPECT_STREQ(commands[2].key->name, "Tab");
    EXPECT_EQ(commands[2].modifiers, kit::input::LeftShift);
    EXPECT_EQ(commands[5].numbers[0], 319);
    // Without a button name, press takes the left one; click does the same in commands[9].
    EXPECT_EQ(commands[6].button, Button::Left);
    EXPECT_EQ(commands[7].button, Button::Right);
    EXPECT_EQ(commands[8].button, Button::Right);
    // The coordinates fill numbers[0] and numbers[1] whether or not a button is named before them.
    EXPECT_EQ(commands[8].numbers[1], 20);
    EXPECT_EQ(commands[9].button, Button::Left);
    EXPECT_EQ(commands[10].text, "out dir/screen.txt");
    // Three codes from column 78 end exactly at column 80, so the text just fits. The box
    // character is several bytes in UTF-8 but one code here, and \" in a script gives a plain
    // quote.
    EXPECT_EQ(commands[14].text, "\xB9 \""); // CP437 codes
    EXPECT_EQ(commands[15].numbers[3], 4);
    EXPECT_EQ(commands[17].numbers[0], 255);
    EXPECT_EQ(commands[17].numbers[3], 1);
    EXPECT_TRUE(commands[18].graphics);
    // The text is kept out of `numbers`, so the pass limit follows row and column directly;
    // wait-pixel has a palette index in between and puts its limit in numbers[3].
    EXPECT_EQ(commands[19].numbers[2], 100);
    EXPECT_EQ(commands[20].numbers[3], 4);
    // 86398, two seconds before midnight.
    EXPECT_EQ(commands[21].numbers[0], 23 * 3600 + 59 * 60 + 58);
}

// The count defaults to 1 and the direction becomes the sign, so "down 3" gives -3. Eight is the
// largest count accepted; the table of bad lines has 9 refused.
TEST(Script, WheelNotchesAreSignedByDirection) {
    const std::vector<Command> commands = parsed("wheel up\nwheel down 3\nwheel up 8\n");
    ASSERT_EQ(commands.size(), 3u);
    for (const Command& command : commands) EXPECT_EQ(command.kind, CommandKind::Wheel);
    EXPECT_EQ(commands[0].numbers[0], 1);
    EXPECT_EQ(commands[1].numbers[0], -3);
    EXPECT_EQ(commands[2].numbers[0], 8);
}

TEST(Script, TypeIsAKeystrokeAndAPassPerCharacter) {
    // The # is inside quotes, so it is typed and does not start a comment.
    const std::vector<Command> commands = parsed("type \"aB #\"");
    ASSERT_EQ(commands.size(), 8u);
    // Keys carry their unshifted names: B is "b" with left Shift, and # is "3" with left Shift, as
    // on a US keyboard.
    const char* keys[] = {"a", "b", "Space", "3"};
    const uint8_t modifiers[] = {0, kit::input::LeftShift, 0, kit::input::LeftShift};
    for (int i = 0; i < 4; ++i) {
        // Character i gives the pair at 2i and 2i + 1, so "B" (i = 1) is the Key at 2 and the Pass
        // at 3.
        EXPECT_EQ(commands[2 * i].kind, CommandKind::Key);
        EXPECT_STREQ(commands[2 * i].key->name, keys[i]);
        EXPECT_EQ(commands[2 * i].modifiers, modifiers[i]);
        EXPECT_EQ(commands[2 * i + 1].kind, CommandKind::Pass);
        EXPECT_EQ(commands[2 * i + 1].numbers[0], 1);
    }
}

TEST(Script, BadLinesNameTheirLine) {
    // Messages are compared whole, so rewording one in the parser means changing it here. Several
    // cases sit just past a limit: "abc" from column 79 would need column 81. In the time cases a
    // one-digit hour gets the usage message, while 24:00:00 has the right shape and fails on its
    // value. The é is refused at its first UTF-8 byte, which is why only \xC3 is quoted.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"pass\njump 3\n", "line 2: unknown command \"jump\""},
        {"pass 0", "line 1: N must be a number 1..1000000000, not \"0\""},
        {"pass 2x", "line 1: N must be a number 1..1000000000, not \"2x\""},
        {"pass 1 2", "line 1: usage: pass [N]"},
        {"key Hyper", "line 1: unknown key \"Hyper\""},
        {"key", "line 1: usage: key NAME"},
        {"down Ctrl+a", "line 1: down and up take one key, without Shift+/Ctrl+/Alt+ (\"Ctrl+a\")"},
        {"mouse 320 0", "line 1: X must be a number 0..319, not \"320\""},
        {"click middle 1 1", "line 1: the button is left or right, not \"middle\""},
        {"expect-text 1 1 OK", "line 1: usage: expect-text ROW COL \"TEXT\""},
        {"expect-text 1 79 \"abc\"", "line 1: the text runs past column 80"},
        {"expect-text 26 1 \"a\"", "line 1: ROW must be a number 1..25, not \"26\""},
        {"expect-text 1 1 \"€\"", "line 1: \"€\" holds a character code page 437 lacks"},
        {"expect-attr 1 1 16 0", "line 1: FG must be a number 0..15, not \"16\""},
        {"expect-pixel 0 0 256", "line 1: INDEX must be a number 0..255, not \"256\""},
        {"expect-colour 1 2 64 0", "line 1: G must be a number 0..63, not \"64\""},
        {"expect-colour 1 2 3", "line 1: usage: expect-colour INDEX R G B"},
        {"expect-mode colour", "line 1: usage: expect-mode text|graphics"},
        {"wav begin x.wav", "line 1: usage: wav start FILE / wav stop"},
        {"type \"a\u00e9\"", "line 1: no key types \"\xC3\""},
        {"type abc", "line 1: usage: type \"TEXT\""},
        {"\n\nexpect-text 1 1 \"open", "line 3: a quoted text has no closing \""},
        {"time 24:00:00", "line 1: \"24:00:00\" is not a time of day"},
        {"time 9:00:00", "line 1: usage: time HH:MM:SS"},
        {"wait-text 1 1 \"a\"", "line 1: usage: wait-text ROW COL \"TEXT\" MAXPASSES"},
        {"wheel", "line 1: usage: wheel up|down [N]"},
        {"wheel left", "line 1: usage: wheel up|down [N]"},
        {"wheel up 0", "line 1: N must be a number 1..8, not \"0\""},
        {"wheel down 9", "line 1: N must be a number 1..8, not \"9\""},
        {"wheel up 1 2", "line 1: usage: wheel up|down [N]"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so no commands or message carry over from the one before.
        std::vector<Command> commands;
        std::string error;
        EXPECT_FALSE(parseScript(c.script, commands, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

} // namespace
} // namespace kit::scenario
