/*
 * Checks the decision to show a fatal message box, the title it gets, and the whole path through
 * endProcess. The decision and title are plain functions and are called directly. Ending a process
 * has to happen in a child, so there a fake notice writes what it was shown into a file, which the
 * parent reads afterwards.
 */
#include "kit/core/fatal_notice.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/core/backend.h"
#include "kit/kit.h"

namespace {

using kit::core::Ending;

TEST(FatalNotice, BoxOnlyForAFailureNobodyCanRead) {
    // In field order: a message, exit code 1, a notice, a window system, and no terminal on either
    // stream. This is the one combination that wants a box.
    const Ending menuStart{true, 1, true, true, false, false};
    struct Case {
        const char* what;
        Ending ending;
        bool box;
    };
    // Works on a copy, so each case differs from the menu start in exactly one fact, and a wrong
    // answer points to that fact.
    auto with = [&](auto change) {
        Ending ending = menuStart;
        change(ending);
        return ending;
    };
    const Case cases[] = {
        {"started from a menu", menuStart, true},
        {"any failing exit code", with([](Ending& e) { e.exitCode = 2; }), true},
        {"a normal farewell", with([](Ending& e) { e.exitCode = 0; }), false},
        {"no message", with([](Ending& e) { e.messageGiven = false; }), false},
        {"headless or scripted", with([](Ending& e) { e.noticeInstalled = false; }), false},
        {"no display", with([](Ending& e) { e.windowSystem = false; }), false},
        {"stdout on a terminal", with([](Ending& e) { e.stdoutTerminal = true; }), false},
        {"stderr on a terminal", with([](Ending& e) { e.stderrTerminal = true; }), false},
    };
    for (const Case& c : cases) EXPECT_EQ(kit::core::fatalBoxWanted(c.ending), c.box) << c.what;
}

TEST(FatalNotice, TitleIsTheProgramPartOfTheWindowTitle) {
    EXPECT_EQ(kit::core::fatalBoxTitle("Velora Level Editor - Mira's first run *"),
              "Velora Level Editor");
    EXPECT_EQ(kit::core::fatalBoxTitle("Velora Music Editor"), "Velora Music Editor");
    EXPECT_EQ(kit::core::fatalBoxTitle(""), "Velora");
}

// The notice the test installs writes what it was shown into this file.
std::filesystem::path shownFile;
// The fake notice reads this when it is called, so a test can switch the desktop off without
// installing another notice.
bool windowSystem = true;
const kit::backend::FatalNotice fakeNotice{
    [] { return windowSystem; },
    [](std::string_view title, std::string_view message) {
        std::ofstream(shownFile) << title << "|" << message;
    },
};

// Ends a child process as a menu start would (outputs going nowhere) and returns what the
// notice showed, "" when it showed nothing.
std::string shownWhenEnding(std::string_view message, int exitCode) {
    // A file left from the previous call would look like a box shown by this one.
    std::filesystem::remove(shownFile);
    // The block runs in a child process, so the redirected outputs, the installed notice and the
    // window title do not affect the test program. Nothing in memory comes back from the child,
    // which is why the result travels through a file.
    EXPECT_EXIT(
        {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            kit::backend::setFatalNotice(&fakeNotice);
            kit::setWindowTitle("Velora Level Editor");
            kit::endProcess(message, exitCode);
        },
        testing::ExitedWithCode(exitCode), "");
    // If no box was shown the file does not exist, the stream fails to open, and the text stays
    // empty.
    std::ifstream in(shownFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FatalNotice, EndProcessShowsTheMessageAndKeepsTheExitCode) {
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    shownFile = std::filesystem::temp_directory_path() /
                ("velora-fatal-notice-" + std::to_string(getpid()));
    EXPECT_EQ(shownWhenEnding("No level data here", 1), "Velora Level Editor|No level data here");
    EXPECT_EQ(shownWhenEnding("Thank you", 0), "");
    // Set before the next child is started, so that the child sees no desktop. The same message
    // and exit code showed a box above, so only this changes the outcome.
    windowSystem = false;
    EXPECT_EQ(shownWhenEnding("No level data here", 1), "");
    std::filesystem::remove(shownFile);
}

} // namespace
