/*
 * Tests the shared command line reading, the positional count and the start and end of a tool. The
 * parse helper plays the part of a tool with its own options, while the startTool cases go through
 * the whole path from argv to exit code. Captured stdout and stderr show which stream each answer
 * goes to.
 */
#include "tools/command_line/command_line.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

// A tool with one option that takes a value ("--level N") and one flag ("--loud").
struct Parsed {
    bool ok = false;
    CommandLine line;
    // level and loud stand outside CommandLine because the tool's own callback stores them;
    // readCommandLine only learns whether the word was taken.
    std::string level;
    bool loud = false;
    std::string error;
};

Parsed parse(const std::vector<std::string>& words) {
    Parsed parsed;
    // The callback fills parsed while readCommandLine runs, and the error it receives is
    // parsed.error, so both ways of failing end up in the same field.
    const ToolOptions options = [&](const std::string& word, const NextWord& next,
                                    std::string& error) {
        if (word == "--loud") {
            parsed.loud = true;
            return OptionTaken::Yes;
        }
        if (word != "--level") return OptionTaken::No;
        // Called only once the option is recognized, since next moves the reader past the value.
        const std::string* value = next();
        if (!value) {
            error = "--level needs a value";
            return OptionTaken::Failed;
        }
        parsed.level = *value;
        return OptionTaken::Yes;
    };
    parsed.ok = readCommandLine(words, options, parsed.line, parsed.error);
    return parsed;
}

TEST(CommandLine, OptionsValuesAndPathsInAnyOrder) {
    // "-3" is consumed by --level before it could be taken for an option, and "-" is too short to
    // be one, so it joins the paths in order.
    const Parsed parsed = parse({"in.cxe", "--level", "-3", "--loud", "out.wav", "-"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.level, "-3"); // a value is taken as it is, even when it looks like an option
    EXPECT_TRUE(parsed.loud);
    EXPECT_EQ(parsed.line.positional, (std::vector<std::string>{"in.cxe", "out.wav", "-"}));
    EXPECT_FALSE(parsed.line.help);
    EXPECT_FALSE(parsed.line.version);
}

TEST(CommandLine, HelpAndVersionAnywhere) {
    // Reading goes on after -h, so both flags are set and the path is still kept.
    const Parsed parsed = parse({"a", "-h", "--version"});
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.line.help);
    EXPECT_TRUE(parsed.line.version);
    EXPECT_EQ(parsed.line.positional, std::vector<std::string>{"a"});
}

TEST(CommandLine, UnknownOptionsAndMissingValuesAreRefused) {
    const struct {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"a", "--bogus"}, "unknown option --bogus"},
        {{"-x", "a"}, "unknown option -x"},
        {{"a", "--level"}, "--level needs a value"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.words);
        EXPECT_FALSE(parsed.ok) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(CommandLine, AToolWithoutOptionsOfItsOwn) {
    CommandLine line;
    std::string error;
    // The empty braces make an empty ToolOptions, which readCommandLine must not call. "--out"
    // then goes straight to the unknown-option check.
    EXPECT_TRUE(readCommandLine({"in.cas"}, {}, line, error));
    EXPECT_EQ(line.positional, std::vector<std::string>{"in.cas"});
    EXPECT_FALSE(readCommandLine({"--out"}, {}, line, error));
    EXPECT_EQ(error, "unknown option --out");
}

TEST(CommandLine, PositionalCountOfAToolWithAnInputAndAnOutput) {
    const struct {
        std::vector<std::string> positional;
        bool ok;
        std::string error;
    } cases[] = {
        {{"in", "out"}, true, ""},
        {{"in"}, false, "IN and OUT are needed"},
        {{}, false, "IN and OUT are needed"},
        {{"in", "out", "more"}, false, "too many arguments"},
    };
    for (const auto& c : cases) {
        CommandLine line;
        // Filled directly, so only the count is under test here. Too few words give the caller's
        // text, too many a fixed one, and a right count leaves error empty.
        line.positional = c.positional;
        std::string error;
        EXPECT_EQ(checkPositionalCount(line, 2, "IN and OUT are needed", error), c.ok);
        EXPECT_EQ(error, c.error);
    }
}

// startTool ends a wrong call with 2 and --help or --version with 0, and lets a right call go
// on with its words read; --help wins over a wrong number of words.
TEST(CommandLine, StartOfATool) {
    const ToolStart start{"demo", "Usage: demo IN OUT\n", 2, "IN and OUT are needed"};
    const struct {
        // The words include the program's name, because startTool skips argv[0].
        std::vector<std::string> words;
        std::optional<int> exit;
    } cases[] = {
        {{"demo", "in", "out"}, std::nullopt}, {{"demo", "in"}, 2},
        {{"demo", "in", "out", "--bogus"}, 2}, {{"demo", "--help"}, 0},
        {{"demo", "in", "--version"}, 0},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        // argv wants char*, hence the cast. The strings belong to cases and outlive the call, and
        // startTool copies them without writing to them.
        for (const std::string& word : c.words) argv.push_back(const_cast<char*>(word.c_str()));
        CommandLine line;
        // Both streams are captured, as the usage goes to stdout for --help and to stderr for a
        // wrong call.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> exit = startTool(int(argv.size()), argv.data(), start, {}, line);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exit, c.exit) << c.words.size();
        // An empty optional equals neither 2 nor 0, so a call that may go on lands in the last
        // branch, where its words are checked.
        if (exit == 2) {
            // rfind from position 0 can match only at the very start, which makes this a prefix
            // test.
            EXPECT_EQ(err.rfind("demo: ", 0), 0u) << err;
        } else if (exit == 0) {
            EXPECT_FALSE(out.empty());
        } else {
            EXPECT_EQ(line.positional, (std::vector<std::string>{"in", "out"}));
        }
    }
}

// A failed tool ends with 1, apart from a wrong call's 2, and names itself on stderr only.
TEST(CommandLine, AFailedToolNamesItselfAndEndsWithOne) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit = failTool("demo", "cannot read IN: No such file or directory");
    // stdout must stay empty so that the message doesn't mix with a tool's regular output.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "demo: cannot read IN: No such file or directory\n");
    EXPECT_EQ(exit, 1);
}

} // namespace
} // namespace tools
