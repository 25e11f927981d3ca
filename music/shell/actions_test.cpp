/*
 * Checks the start functions together with runPendingAction, which carries out what they leave in
 * the shell state. The tests call both by hand in place of the main loop, and play the user's
 * answer by writing dialogState themselves. Dialog states are compared as plain numbers, so
 * renumbering the states breaks these tests.
 */
#include "music/shell/actions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "kit/core/scratch_folder.h"
#include "kit/kit.h"
#include "music/play/offline_render.h"
#include "music/shell/main_loop.h"
#include "music/state/editor.h"

namespace music {
namespace {

// A scratch folder with the placeholder sample, as the start-up directory.
class ShellActionsTest : public ::testing::Test {
  protected:
    // BLANK is written with a relative path. A failed ASSERT here skips the test body, but
    // TearDown still runs and closes the kit.
    void SetUp() override {
        kit::testing::writeBytes("BLANK", std::vector<uint8_t>(321, 128));
        ASSERT_EQ(kit::initOffline(23, 17), 0) << kit::errorText();
        editor->shell.startupDirectory = ""; // BLANK is found in the current directory
    }
    void TearDown() override { kit::close(); }

    // Puts one event on track 1 so that emptying the project can be seen. The event count is set
    // by hand, and the first test relies on the modified flag still being false afterwards.
    void addEvent() {
        writeEvent(editor->store, 1, 0, {5, PlayNote, 0, 0, 24, 0});
        editor->store.tracks[1].eventCount = 1;
    }

    // Declared before the editor, so it is destroyed after it.
    kit::testing::ScratchFolder folder{"shell_test_files"};
    std::unique_ptr<Editor> editor = std::make_unique<Editor>();
};

TEST_F(ShellActionsTest, NewOnAnUnmodifiedProjectEmptiesItInTheSamePass) {
    addEvent();
    startNew(*editor);
    // State 0 means no dialog is in the way, so the pending action may run in the very next call.
    EXPECT_EQ(editor->shell.dialogState, 0);
    runPendingAction(*editor);
    EXPECT_EQ(editor->store.tracks[1].eventCount, 0);
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
    EXPECT_FALSE(editor->store.modified);
}

TEST_F(ShellActionsTest, ModifiedProjectAsksFirstAndTheActionWaitsBehindTheQuestion) {
    addEvent();
    editor->store.modified = true;
    startNew(*editor);
    EXPECT_EQ(editor->shell.dialogState, 4);
    runPendingAction(*editor); // a dialog is open: nothing runs
    EXPECT_EQ(editor->store.tracks[1].eventCount, 1);
    EXPECT_EQ(editor->shell.pendingAction, NewAction);
    // Only the state is put back; pendingAction still holds NewAction, and modified is still true.
    // The second call therefore empties the project without asking again.
    editor->shell.dialogState = 0; // the question answered No
    runPendingAction(*editor);
    EXPECT_EQ(editor->store.tracks[1].eventCount, 0);
}

TEST_F(ShellActionsTest, EachMenuActionOpensItsStateAndAction) {
    struct Case {
        void (*start)(Editor&);
        bool modified;
        bool untitled;
        int state;
        int action;
    };
    // In the state column 0 is the main screen, 4 the save question, 8 the Open dialog and 9 Save
    // As. The first row expects NoAction because an unmodified Open goes straight to its dialog.
    const Case cases[] = {
        {startOpen, false, false, 8, NoAction},
        {startOpen, true, false, 4, OpenAction},
        {startExit, false, false, 0, ExitAction},
        {startExit, true, false, 4, ExitAction},
        {startMakeCxe, false, true, 9, MakeCxeAction},
        {startMakeCxe, false, false, 0, MakeCxeAction},
    };
    for (const Case& c : cases) {
        // A fresh state for each row is needed: startExit on an unmodified project leaves
        // dialogState alone, so the 4 from the row before would otherwise remain.
        editor->shell = ShellState{};
        editor->store.modified = c.modified;
        editor->store.projectName = c.untitled ? "(UNTITLED)" : "SONG.CAS";
        c.start(*editor);
        EXPECT_EQ(editor->shell.dialogState, c.state);
        EXPECT_EQ(editor->shell.pendingAction, c.action);
    }
}

TEST_F(ShellActionsTest, PendingExitLeavesTheLoopAndOpenOpensTheFileDialog) {
    editor->shell.pendingAction = ExitAction;
    runPendingAction(*editor);
    EXPECT_TRUE(editor->shell.leaveLoop);
    // Clears leaveLoop and the old action before the second half of the test.
    editor->shell = ShellState{};
    editor->shell.pendingAction = OpenAction;
    runPendingAction(*editor);
    EXPECT_EQ(editor->shell.dialogState, 8);
}

TEST_F(ShellActionsTest, MakeCxeCompilesAndAsksToPlayOrShowsTheFailure) {
    editor->store.projectName = "SONG.CAS";
    editor->shell.pendingAction = MakeCxeAction;
    runPendingAction(*editor);
    // State 6 is the question whether to play the compiled file.
    EXPECT_EQ(editor->shell.dialogState, 6);
    EXPECT_TRUE(std::filesystem::exists("SONG.CXE"));
    // The CAS file exists too, although the test never wrote it: carrying out the action saves the
    // project as well.
    EXPECT_TRUE(std::filesystem::exists("SONG.CAS"));

    // A folder in the way of the CXE file: the compile fails with "Invalid File".
    editor->shell = ShellState{};
    editor->store.projectName = "OTHER.CAS";
    // A directory of that name makes the output file impossible to open for writing, on any
    // platform.
    std::filesystem::create_directory("OTHER.CXE");
    editor->shell.pendingAction = MakeCxeAction;
    runPendingAction(*editor);
    EXPECT_EQ(editor->shell.dialogState, 2);
}

} // namespace
} // namespace music
