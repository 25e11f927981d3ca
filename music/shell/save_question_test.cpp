#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/dialogs/file_dialog_test_support.h"
#include "music/dialogs/prompts.h"
#include "music/dialogs/reset_dialog.h"
#include "music/shell/actions.h"
#include "music/shell/main_loop.h"

namespace music {
namespace {

using testing::casFile;
using testing::textAt;

// The questions' answers as the main loop carries them out: the shell's requests and the
// pending actions that wait behind the save question.
class Prompts : public testing::DialogFolder {
  protected:
    void SetUp() override {
        DialogFolder::SetUp();
        carryOut = carryOutRequest;
    }
    // Passes as the main loop makes them: the dialog, then the pending action.
    void loopPass(const std::string& key = "") {
        pass(key);
        runPendingAction(*editor);
    }
    // The key in one pass, the close in the next.
    void answer(int state, const std::string& key) {
        editor->shell.dialogState = state;
        loopPass();
        loopPass(key);
        loopPass();
    }
    void modifiedProject() {
        editor->store.description = "MINE";
        editor->store.modified = true;
    }
};

TEST_F(Prompts, DrawsTheQuestionAndTheThreeButtons) {
    editor->shell.dialogState = 6;
    pass();
    EXPECT_EQ(textAt(WorkPage, 11, 22, 37), "\xB9 Do you want to play and test CXE? \xCC");
    EXPECT_EQ(textAt(WorkPage, 14, 27, 27), "< YES >  < NO >  < CANCEL >");
    EXPECT_EQ(testing::attributeAt(WorkPage, 14, 27), 0x1F); // YES focused
    EXPECT_EQ(testing::attributeAt(WorkPage, 14, 33), 0x1F);
    EXPECT_EQ(testing::attributeAt(WorkPage, 14, 36), 0x17);
    EXPECT_EQ(testing::attributeAt(WorkPage, 11, 17), 0x17); // frame
    EXPECT_EQ(testing::attributeAt(WorkPage, 12, 30), 0x1F); // body
    EXPECT_EQ(testing::attributeAt(WorkPage, 16, 65), 0x00); // shadow
    EXPECT_EQ(editor->shell.helpLine, "\xFF");
    pass(kit::charKey(kit::TabKey));
    pass(kit::charKey(kit::TabKey));
    EXPECT_EQ(testing::attributeAt(WorkPage, 14, 44), 0x1F); // CANCEL focused
    EXPECT_EQ(testing::attributeAt(WorkPage, 14, 27), 0x17);
}

TEST_F(Prompts, SaveQuestionAnswers) {
    struct Case {
        const char* how;
        std::string key;
        int state;        // after the closing pass and the pending action
        int pending;      // left waiting
        bool projectKept; // New has not run
    };
    const Case cases[] = {
        {"Y", "y", 9, NewAction, true},
        {"N", "N", 0, NoAction, false}, // New runs in the closing pass
        {"Esc", kit::charKey(kit::EscapeKey), 0, NoAction, true},
        {"Enter on YES", kit::charKey(kit::EnterKey), 9, NewAction, true},
    };
    for (const Case& c : cases) {
        modifiedProject();
        startNew(*editor);
        ASSERT_EQ(editor->shell.dialogState, 4);
        answer(4, c.key);
        EXPECT_EQ(editor->shell.dialogState, c.state) << c.how;
        EXPECT_EQ(editor->shell.pendingAction, c.pending) << c.how;
        EXPECT_EQ(editor->store.description == "MINE", c.projectKept) << c.how;
        editor->shell.dialogState = 0;
        editor->shell.pendingAction = NoAction;
        ResetDialog(*editor);
    }
}

TEST_F(Prompts, CancelButtonAndMouseAnswers) {
    modifiedProject();
    startExit(*editor);
    loopPass();
    loopPass(kit::charKey(kit::TabKey));
    loopPass(kit::charKey(kit::TabKey));
    editor->input.space = -1; // releasing Space on CANCEL
    loopPass();
    editor->input.space = 0;
    loopPass();
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
    EXPECT_FALSE(editor->shell.leaveLoop);

    // A click on NO answers NO: the exit goes on.
    startExit(*editor);
    loopPass();
    mouse(14, 38, 1);
    loopPass();
    mouse(14, 38, -1);
    loopPass();
    mouse(14, 38, 0);
    loopPass();
    EXPECT_TRUE(editor->shell.leaveLoop);
}

TEST_F(Prompts, AReleaseAwayFromTheButtonsAnswersNothing) {
    editor->shell.dialogState = 4;
    editor->shell.pendingAction = ExitAction;
    pass();
    mouse(14, 28, 1);
    pass();
    mouse(20, 28, -1);
    pass();
    mouse(20, 28, 0);
    pass();
    EXPECT_EQ(editor->shell.dialogState, 4);

    // A press on YES and a release on NO answers with the pressed YES, as every dialog
    // follows the focus the press set.
    mouse(14, 28, 1);
    pass();
    mouse(14, 38, -1);
    pass();
    mouse(14, 38, 0);
    pass();
    EXPECT_EQ(editor->shell.dialogState, 9);
    EXPECT_EQ(editor->shell.pendingAction, ExitAction);
}

TEST_F(Prompts, OverwriteYesSavesUnderTheCarriedNameAndTheWaitingActionRuns) {
    write("OLD.CAS", casFile("OLD"));
    modifiedProject();
    editor->shell.pendingAction = NewAction;
    editor->dialog.dialogTexts[FileNameText] = "OLD.CAS";
    answer(5, "Y");
    EXPECT_NE(read("OLD.CAS"), casFile("OLD"));
    EXPECT_EQ(read("OLD.CAS").size(), size_t(275));
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
    EXPECT_EQ(editor->store.description, UntitledName); // New ran after the save
}

TEST_F(Prompts, OverwriteNoGoesBackToSaveAsAndCancelDropsTheAction) {
    write("OLD.CAS", casFile("OLD"));
    editor->shell.pendingAction = ExitAction;
    editor->dialog.dialogTexts[FileNameText] = "OLD.CAS";
    answer(5, "n");
    EXPECT_EQ(editor->shell.dialogState, 9);
    EXPECT_EQ(editor->shell.pendingAction, ExitAction);
    EXPECT_EQ(read("OLD.CAS"), casFile("OLD"));

    ResetDialog(*editor);
    editor->dialog.dialogTexts[FileNameText] = "OLD.CAS";
    answer(5, kit::charKey(kit::EscapeKey));
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
    EXPECT_FALSE(editor->shell.leaveLoop);
    EXPECT_EQ(read("OLD.CAS"), casFile("OLD"));
}

TEST_F(Prompts, AFailedOverwriteLeavesTheOldFileAndDropsTheWaitingExit) {
    write("KEEP.CAS", casFile("KEEP"));
    std::filesystem::permissions("KEEP.CAS", std::filesystem::perms::owner_read);
    modifiedProject();
    editor->shell.pendingAction = ExitAction;
    editor->dialog.dialogTexts[FileNameText] = "KEEP.CAS";
    answer(5, "Y");
    EXPECT_EQ(read("KEEP.CAS"), casFile("KEEP"));
    EXPECT_EQ(editor->shell.dialogState, 2); // "Invalid File"
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
    EXPECT_FALSE(editor->shell.leaveLoop);
    EXPECT_TRUE(editor->store.modified);
    std::filesystem::permissions("KEEP.CAS", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(Prompts, PlayAndTestYesPlaysTheProjectsCxe) {
    editor->store.projectName = "TUNE.CAS";
    InsertEvent(editor->store, MasterTrack, 2, StopMusic, 0, 0, 0, 0);
    editor->shell.pendingAction = MakeCxeAction;
    runPendingAction(*editor);
    ASSERT_EQ(editor->shell.dialogState, 6);
    ASSERT_TRUE(std::filesystem::exists("TUNE.CXE"));
    answer(6, "Y");
    // The music ends after two passes; its player screen was shown.
    EXPECT_EQ(textAt(ShownPage, 23, 16, 22), "Velora CXE Player v1.0");
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
}

TEST_F(Prompts, PlayAndTestNoPlaysNothing) {
    for (const std::string& key : {std::string("N"), kit::charKey(kit::EscapeKey)}) {
        answer(6, key);
        EXPECT_EQ(editor->shell.dialogState, 0);
        EXPECT_NE(textAt(ShownPage, 23, 16, 22), "Velora CXE Player v1.0");
    }
}

} // namespace
} // namespace music
