/*
 * Checks what happens to a playing level when another music is chosen, both when that file loads
 * and when it is refused. SetUp gives the editor logged sound calls and loads piece "1"; the tests
 * then choose through loadChoice and check settings, notice and rendered output. The first output
 * value tells the samples apart: -6400 for LOW.WAV, 64 for RAMP.WAV.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/controls/editor.h"
#include "level/data/master_choices.h"
#include "level/data/test_music.h"
#include "level/shell/master_load.h"

namespace level {
namespace {

using test::cxeFileBytes;

// The editor with sound, its level playing music "1" (LOW.WAV in slot 22).
class MasterMusic : public test::MusicKit {
  protected:
    void SetUp() override {
        test::MusicKit::SetUp();
        // A fatal ASSERT in the base SetUp only returns from that function, so without this check
        // the set-up would carry on with a half-made kit.
        if (HasFatalFailure()) return;
        editor = std::make_unique<Editor>();
        LevelData& level = editor->data;
        level.pitchTable = data->pitchTable;
        level.music.soundPresent = true;
        level.music.machine.sound = test::loggedKitCalls();
        writeMusic('1', cxeFileBytes({"LOW.WAV"}, {37, 1, 37, 1, 37, 1, 37, 1, 0}));
        level.settings.musicName = '1';
        ASSERT_TRUE(loadLevelMusic(level));
    }
    // The choice travels through editorState: musicChoice turns the character into the number kept
    // there, and loadChosenMusic is handed nothing but the editor.
    void loadChoice(char character) {
        editor->data.editorState.chosenMusic = int16_t(musicChoice(character));
        loadChosenMusic(*editor);
    }

    std::unique_ptr<Editor> editor;
};

TEST_F(MasterMusic, AMusicThatCannotBeLoadedLeavesTheLevelWithItsOwn) {
    std::vector<uint8_t> notCxe = cxeFileBytes({"RAMP.WAV"}, {37});
    notCxe[7] = 0xFF;
    writeMusic('B', notCxe);
    // Its first sample is loaded over slot 22 before the second turns out to be missing.
    writeMusic('S', cxeFileBytes({"RAMP.WAV", "GONE.WAV"}, {37}));
    const struct {
        char character;
        std::string notice;
    } cases[] = {
        {'Q', "Music file not found: MUSIC\\Q.CXE"},
        {'B', "Invalid file: MUSIC\\B.CXE"},
        {'S', "Sound file missing: GONE.WAV in music file: MUSIC\\S.CXE"},
    };
    // One editor serves all three cases, so each starts from what the failed load before it left
    // behind, and the level's piece has to come back each time.
    LevelData& level = editor->data;
    for (const auto& c : cases) {
        loadChoice(c.character);
        EXPECT_EQ(editor->notice.text, c.notice);
        EXPECT_EQ(level.settings.musicName, '1') << c.character;
        EXPECT_FALSE(level.unsavedChanges) << c.character;
        ASSERT_TRUE(level.music.on) << c.character;
        // The level's own piece plays again, with its own sample.
        const std::vector<int16_t> out = renderedPasses(level.music, 1);
        ASSERT_FALSE(out.empty());
        // (28 - 128) * 64 is -6400. Had RAMP.WAV from case S stayed in the slot, this would be
        // (129 - 128) * 64 = 64.
        EXPECT_EQ(out.front(), (28 - 128) * 64) << c.character;
    }
    EXPECT_TRUE(test::fatalTexts().empty());
}

TEST_F(MasterMusic, WithoutSoundAChosenMusicIsCheckedAndTakenBackAsWithSound) {
    LevelData& level = editor->data;
    // SetUp left the piece playing, so it is stopped while sound still counts as present; the
    // checks below expect it to stay off.
    stopMusic(level.music);
    level.music.soundPresent = false;
    std::vector<uint8_t> notCxe = cxeFileBytes({"RAMP.WAV"}, {37});
    notCxe[0] = 'X';
    writeMusic('B', notCxe);
    writeMusic('S', cxeFileBytes({"RAMP.WAV", "GONE.WAV"}, {37}));
    writeMusic('2', cxeFileBytes({"RAMP.WAV"}, {37, 1, 0}));
    const struct {
        char character;
        std::string notice;
    } cases[] = {
        {'Q', "Music file not found: MUSIC\\Q.CXE"},
        {'B', "Invalid file: MUSIC\\B.CXE"},
        {'S', "Sound file missing: GONE.WAV in music file: MUSIC\\S.CXE"},
    };
    for (const auto& c : cases) {
        loadChoice(c.character);
        EXPECT_EQ(editor->notice.text, c.notice);
        EXPECT_EQ(level.settings.musicName, '1') << c.character;
        EXPECT_FALSE(level.unsavedChanges) << c.character;
        EXPECT_FALSE(level.music.on) << c.character;
    }
    // The last refused case left its text here; it is cleared so that the empty check below speaks
    // only for '2'.
    editor->notice = {};
    loadChoice('2');
    EXPECT_EQ(level.settings.musicName, '2');
    EXPECT_TRUE(level.unsavedChanges);
    EXPECT_FALSE(level.music.on) << "without sound nothing plays";
    EXPECT_TRUE(editor->notice.text.empty());
    EXPECT_TRUE(test::fatalTexts().empty());
}

TEST_F(MasterMusic, AFailedLoadKeepsTheMusicOffWhenItWasSwitchedOff) {
    LevelData& level = editor->data;
    // The music is on after SetUp, so this toggle switches it off and the one after the failed
    // load switches it on.
    toggleMusic(level.music);
    loadChoice('Q');
    EXPECT_EQ(level.settings.musicName, '1');
    EXPECT_FALSE(level.music.on);
    toggleMusic(level.music);
    EXPECT_TRUE(level.music.on) << "the level's piece is in the store again";
    EXPECT_EQ(renderedPasses(level.music, 1).front(), (28 - 128) * 64);
}

TEST_F(MasterMusic, AMusicThatLoadsGoesIntoTheLevelAndMarksIt) {
    writeMusic('2', cxeFileBytes({"RAMP.WAV"}, {37, 1, 37, 1, 0}));
    LevelData& level = editor->data;
    loadChoice('2');
    EXPECT_EQ(level.settings.musicName, '2');
    EXPECT_TRUE(level.unsavedChanges);
    EXPECT_TRUE(level.music.on);
    EXPECT_EQ(renderedPasses(level.music, 1).front(), (129 - 128) * 64);
}

} // namespace
} // namespace level
