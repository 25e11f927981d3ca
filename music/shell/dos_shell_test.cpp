/*
 * Runs the DOS Shell command once on an editor that is playing, with text on the screen and a key
 * already pressed, then checks the playback, the screen, the keyboard and the number of passes.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "kit/core/backend.h"
#include "kit/input/keyboard.h"
#include "music/shell/actions.h"
#include "music/state/cells.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

// Playback reaches the sound through function pointers; these three report no voice as playing and
// do nothing else, so stopping needs no real sound.
bool quietStopVoicePlaying(int) {
    return false;
}
void quietStopVoice(int) {}
void quietSetVolume(int, int) {}

TEST(DosShell, StopsPlaybackShowsThePromptAndWaitsForAKey) {
    // Without a terminal on standard input no interpreter is started, so the test cannot
    // end up in an interactive shell.
    ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
    kit::backend::addSubsystem(kit::input::inputSubsystem());
    ASSERT_EQ(kit::init(1, 1, 0), 0);
    auto editor = testing::makeEditor();
    editor->playback.sound.voicePlaying = quietStopVoicePlaying;
    editor->playback.sound.stopVoice = quietStopVoice;
    editor->playback.sound.setVoiceVolume = quietSetVolume;
    // Playing, tick 500 and a stored key are all values the command must change, so the checks
    // below cannot pass by default.
    editor->playback.playing = true;
    editor->playback.currentTick = 500;
    editor->input.key = "d";
    WriteText(ShownPage, 10, 10, "editor screen", 7, 1);
    constexpr uint8_t QScanCode = 0x10;
    // Pressed before the call because runDosShell loops until it reads a key; without this one the
    // test would never end.
    kit::input::keyDown(QScanCode, false, 0);

    const uint64_t before = kit::passCount();
    runDosShell(*editor);

    EXPECT_FALSE(editor->playback.playing);
    EXPECT_EQ(editor->playback.currentTick, 0);
    EXPECT_EQ(testing::textAt(ShownPage, 25, 1, 25), "Press any key to continue");
    // The 13 columns that held "editor screen" must be blank again.
    EXPECT_EQ(testing::textAt(ShownPage, 10, 10, 13), std::string(13, ' '));
    EXPECT_EQ(kit::shownTextPage(), ShownPage);
    EXPECT_FALSE(kit::keyWaiting());
    EXPECT_TRUE(editor->input.key.empty());
    // One wait comes before the interpreter step and at least one more in the key loop.
    EXPECT_GE(kit::passCount() - before, 2u);
    kit::close();
}

} // namespace
} // namespace music
