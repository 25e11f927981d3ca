/*
 * Runs a table of argument lists through readCommandLine and compares the chosen start mode.
 */
#include "level/shell/command_line.h"

#include <gtest/gtest.h>

namespace level {
namespace {

TEST(CommandLine, NoAndSoundAnywhereSkipSoundAnythingElseAsksForHelp) {
    struct Case {
        std::vector<std::string> arguments;
        CommandLine result;
    };
    // The Help rows each miss a word: "/NO" and "/SOUND" hold one of the two, and "/NOSOUN" lacks
    // the last letter of SOUND.
    const Case cases[] = {
        {{}, CommandLine::WithSound},
        {{"/NOSOUND"}, CommandLine::NoSound},
        {{"NO", "SOUND"}, CommandLine::NoSound},
        {{"/nosound"}, CommandLine::NoSound},
        {{"soundno"}, CommandLine::NoSound}, // both words, in any order
        {{"/X"}, CommandLine::Help},
        {{"/NO"}, CommandLine::Help},
        {{"/SOUND"}, CommandLine::Help},
        {{"/NOSOUN"}, CommandLine::Help},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Names the failing row by its arguments.
        for (const std::string& a : c.arguments) shown += a + " ";
        EXPECT_EQ(readCommandLine(c.arguments), c.result) << shown;
    }
}

} // namespace
} // namespace level
