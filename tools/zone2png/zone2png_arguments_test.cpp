/*
 * Checks the parser from both sides: calls that must be understood, with the values they give, and
 * calls that must be refused with a message. Each call starts from fresh arguments, so no value
 * can linger from the one before. No game folder is needed, because the parser only looks at the
 * words.
 */
#include "tools/zone2png/zone2png_arguments.h"

#include <gtest/gtest.h>

namespace zone2png {
namespace {

// A refusal is reported with the parser's message but does not stop the test, so the checks after
// it still run, on partly filled arguments.
Arguments parsed(std::vector<std::string> words) {
    Arguments arguments;
    std::string error;
    EXPECT_TRUE(parseArguments(words, arguments, error)) << error;
    return arguments;
}

TEST(Zone2pngArguments, WorldsSectorsTicksAndLayers) {
    // The letter is lower case on purpose: "c" is world 2, as A counts from 0. Without --layers
    // the four parts stay on.
    Arguments a = parsed({"game", "c", "12,3", "out.png"});
    EXPECT_EQ(a.gameDirectory, "game");
    EXPECT_EQ(a.world, 2);
    EXPECT_EQ(a.sectorX, 12);
    EXPECT_EQ(a.sectorY, 3);
    EXPECT_EQ(a.output, "out.png");
    EXPECT_EQ(a.tick, 0);
    EXPECT_TRUE(a.parts.background && a.parts.secondLayer && a.parts.mainLayer && a.parts.objects);

    // Options stand before and after the positional words here, which must not shift them. The
    // world is given as a digit, and 4 and 15 are the highest world and sector.
    a = parsed({"--tick", "64", "game", "4", "0,15", "out.png", "--layers", "plane0,bg"});
    EXPECT_EQ(a.world, 4);
    EXPECT_EQ(a.sectorY, 15);
    EXPECT_EQ(a.tick, 64);
    EXPECT_TRUE(a.parts.background && a.parts.mainLayer);
    EXPECT_FALSE(a.parts.secondLayer || a.parts.objects);

    a = parsed({"--list", "game"});
    EXPECT_TRUE(a.list);
    EXPECT_EQ(a.gameDirectory, "game");
    // Without the option the flag must stay off, or a picture call would print the list.
    EXPECT_FALSE(parsed({"game", "c", "12,3", "out.png"}).list);

    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"--version"}).version);
}

TEST(Zone2pngArguments, WrongCallsAreRefusedWithAReason) {
    // In turn: wrong counts, worlds outside A to E or 0 to 4, malformed or outlying sectors, then
    // bad options. 6048001 is one pass above the longest tick.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"game", "A", "0,0"},
        {"game", "A", "0,0", "out.png", "extra"},
        {"--list"},
        {"--list", "game", "A"},
        {"game", "F", "0,0", "out.png"},
        {"game", "5", "0,0", "out.png"},
        {"game", "AB", "0,0", "out.png"},
        {"game", "A", "16,0", "out.png"},
        {"game", "A", "0", "out.png"},
        {"game", "A", "0,-1", "out.png"},
        {"game", "A", "0,0x", "out.png"},
        {"game", "A", "0,0", "out.png", "--tick"},
        {"game", "A", "0,0", "out.png", "--tick", "-1"},
        {"game", "A", "0,0", "out.png", "--tick", "6048001"},
        {"game", "A", "0,0", "out.png", "--layers", "bg,sky"},
        {"game", "A", "0,0", "out.png", "--layers", ""},
        {"game", "A", "0,0", "out.png", "--scale", "2"},
    };
    for (const auto& words : wrong) {
        Arguments arguments;
        std::string error;
        std::string call;
        // The words joined together tell which call failed; for the empty call the label is empty
        // too.
        for (const auto& w : words) call += w + " ";
        EXPECT_FALSE(parseArguments(words, arguments, error)) << call;
        EXPECT_FALSE(error.empty()) << call;
    }
}

} // namespace
} // namespace zone2png
