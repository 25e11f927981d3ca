/*
 * Checks how command-line options are parsed and applied, and how a scripted program ends. Scripts
 * are written to a directory named after the process id, and the exit tests run a small program in
 * a child process, where the result shows as the exit code and as text on stderr. Codes 100 and
 * 101 mark a refused script and a run that did not end, so neither can pass for 0 or 3.
 */
#include "kit/port/port.h"

#include "kit/kit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kit::port {
namespace {

class Apply : public testing::Test {
  protected:
    void SetUp() override {
        directory =
            std::filesystem::temp_directory_path() / ("port_apply_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // Returns with the file complete: the unnamed stream is destroyed, and so flushed and closed,
    // at the end of its statement. A second call in one test overwrites the first script.
    std::string script(const char* text) {
        const std::filesystem::path path = directory / "test.scn";
        std::ofstream(path) << text;
        return path.string();
    }
    // A program: start the kit, write a line of text, and make passes until the run ends.
    static void runProgram(const Options& options) {
        std::string error;
        if (!port::apply(options, error)) std::exit(100);
        kit::init(1, 1, 0);
        const char* greeting = "Hello";
        // Written before the first retrace, because the script is played from there. Index 0 is
        // row 1, column 1 in a script.
        for (int i = 0; greeting[i]; ++i) kit::textPage(0)[i].character = greeting[i];
        for (int pass = 0; pass < 1000; ++pass) kit::waitRetrace();
        std::exit(101); // the script should have ended the run long before
    }

    std::filesystem::path directory;
};

TEST_F(Apply, RefusesAScriptItCannotReadOrParse) {
    Options options;
    options.headless = true;
    std::string error;
    options.script = (directory / "missing.scn").string();
    EXPECT_FALSE(port::apply(options, error));
    EXPECT_EQ(error, "cannot read the script " + options.script);
    options.script = script("pass\nexpect-text 1 1 \"Hello\"\nfly away\n");
    EXPECT_FALSE(port::apply(options, error));
    EXPECT_EQ(error, options.script + ": line 3: unknown command \"fly\"");
}

TEST(Parse, RefusesAHeadlessRunWithoutAScript) {
    char program[] = "traxedit";
    char headless[] = "--headless";
    char* argv[] = {program, headless};
    Options options;
    std::string error;
    EXPECT_FALSE(port::parse(2, argv, options, error));
    EXPECT_EQ(error,
              "--headless needs --script FILE (a headless run is driven by a scenario script)");
    char script[] = "--script=run.scn";
    char* withScript[] = {program, headless, script};
    EXPECT_TRUE(port::parse(3, withScript, options, error)) << error;
}

TEST(Version, IsTheProgramNameAndTheProjectVersion) {
    EXPECT_THAT(versionText("traxedit"),
                testing::MatchesRegex("traxedit [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST_F(Apply, ScriptEndExitsWithZero) {
    Options options;
    options.headless = true;
    options.script = script("pass 3\nexpect-text 1 1 \"Hello\"\n");
    EXPECT_EXIT(runProgram(options), testing::ExitedWithCode(0), "");
}

// The check reads as many cells as the expected text has characters, so "Help" against "Hello"
// reports the four characters "Hell".
TEST_F(Apply, FailedExpectationExitsWithThreeAndSaysWhatWasFound) {
    Options options;
    options.headless = true;
    options.script = script("pass 3\nexpect-text 1 1 \"Help\"\n");
    EXPECT_EXIT(runProgram(options), testing::ExitedWithCode(3),
                "test.scn: line 2: expect-text 1 1 \"Help\": found \"Hell\"");
}

} // namespace
} // namespace kit::port
