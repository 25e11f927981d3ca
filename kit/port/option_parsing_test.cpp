/*
 * Feeds word lists and settings texts to parseArguments and parseSettings and compares the
 * resulting Options or the exact error text. Arguments builds the argc and argv that a main()
 * would receive. One test runs both parsers on the same Options, settings first, to show which
 * source wins.
 */
#include "kit/port/option_parsing.h"

#include <gtest/gtest.h>

#include <vector>

namespace kit::port {
namespace {

// Owns the words and the pointers into them, so it must outlive the parse call. A copy would still
// point into the words of the original.
struct Arguments {
    std::vector<std::string> words;
    std::vector<char*> pointers;
    explicit Arguments(std::vector<std::string> given) : words(std::move(given)) {
        // The program name has to go in before any pointer is taken: inserting moves the strings,
        // which would leave earlier pointers dangling. The parser skips this first word.
        words.insert(words.begin(), "traxedit");
        for (std::string& word : words) pointers.push_back(word.data());
    }
    // There is no null pointer after the last word; parseArguments goes by argc and does not look
    // for one.
    int argc() { return static_cast<int>(pointers.size()); }
    char** argv() { return pointers.data(); }
};

// Mixes "--name value" with "--name=value" and puts foreign words between the options, so a value
// taken from the wrong place would show up in rest.
TEST(Arguments, PortOptionsAreTakenAndTheRestKeptInOrder) {
    Arguments arguments({"SONG.CAS", "--headless", "--script", "run.scn", "/NOSOUND", "--scale=3",
                         "--audio-buffer", "1024", "--fullscreen", "--renderer=software", "--game",
                         "/games/velora", "--version", "--", "--headless"});
    Options options;
    std::string error;
    ASSERT_TRUE(parseArguments(arguments.argc(), arguments.argv(), options, error)) << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.script, "run.scn");
    EXPECT_EQ(options.game, "/games/velora");
    EXPECT_EQ(options.scale, 3);
    EXPECT_EQ(options.audioBuffer, 1024);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.renderer, Renderer::Software);
    EXPECT_FALSE(options.help);
    EXPECT_TRUE(options.version);
    // The "--" itself is dropped, and the "--headless" after it is passed on as a plain word.
    EXPECT_EQ(options.rest, (std::vector<std::string>{"SONG.CAS", "/NOSOUND", "--headless"}));
}

// "--script" with nothing after it and "--script=" with an empty value take different paths and
// have different messages. For the buffer, 300 is in range but no power of two, while 16384 is a
// power of two above the range.
TEST(Arguments, MalformedOptionsAreRefused) {
    const struct {
        std::vector<std::string> words;
        const char* error;
    } cases[] = {
        {{"--script"}, "--script needs a value"},
        {{"--script="}, "--script needs a file name"},
        {{"--scale", "x"}, "scale must be 0 (largest that fits) to 16, not \"x\""},
        {{"--scale=17"}, "scale must be 0 (largest that fits) to 16, not \"17\""},
        {{"--audio-buffer=300"},
         "audio-buffer must be a power of two from 64 to 8192, not \"300\""},
        {{"--audio-buffer", "16384"},
         "audio-buffer must be a power of two from 64 to 8192, not \"16384\""},
        {{"--renderer", "opengl"},
         "renderer must be auto, software or accelerated, not \"opengl\""},
        {{"--renderer"}, "--renderer needs a value"},
        {{"--game"}, "--game needs a value"},
        {{"--game="}, "--game needs a folder"},
    };
    for (const auto& c : cases) {
        Arguments arguments(c.words);
        // Made anew for each case because the parser adds to the Options it is given.
        Options options;
        std::string error;
        EXPECT_FALSE(parseArguments(arguments.argc(), arguments.argv(), options, error))
            << c.words[0];
        EXPECT_EQ(error, c.error);
    }
}

// The fullscreen line also has a comment and a "\r\n" ending, both of which must be gone before
// the value is compared with "yes".
TEST(Settings, FileSetsWindowAndAudioAndCommandLineWins) {
    Options options;
    std::string error;
    ASSERT_TRUE(parseSettings("# port settings\n"
                              "scale = 2\n"
                              "\n"
                              "fullscreen=yes   # on the big screen\r\n"
                              "audio-buffer = 512\n"
                              "renderer = accelerated\n",
                              options, error))
        << error;
    EXPECT_EQ(options.scale, 2);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.audioBuffer, 512);
    EXPECT_EQ(options.renderer, Renderer::Accelerated);
    Arguments arguments({"--windowed", "--scale", "4", "--renderer", "auto"});
    ASSERT_TRUE(parseArguments(arguments.argc(), arguments.argv(), options, error));
    EXPECT_FALSE(options.fullscreen);
    EXPECT_EQ(options.renderer, Renderer::Auto);
    EXPECT_EQ(options.scale, 4);
    // The command line did not mention the audio buffer, so the value from the settings must still
    // be there.
    EXPECT_EQ(options.audioBuffer, 512);
}

TEST(Settings, BadLinesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"scale = 2\nvolume = 3\n", "line 2: unknown setting \"volume\""},
        {"fullscreen = maybe", "line 1: fullscreen must be yes or no, not \"maybe\""},
        {"\n\nscale", "line 3: expected \"name = value\""},
        {"audio-buffer = 100", "line 1: audio-buffer must be a power of two from 64 to 8192, "
                               "not \"100\""},
    };
    for (const auto& c : cases) {
        Options options;
        std::string error;
        EXPECT_FALSE(parseSettings(c.text, options, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
} // namespace kit::port
