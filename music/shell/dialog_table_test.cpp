#include "music/shell/dialog_table.h"

#include <gtest/gtest.h>

#include <string>

#include "music/shell/main_loop.h"
#include "music/state/editor.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

using testing::textAt;

TEST(DialogTable, EveryMessageAndQuestionStateDrawsItsTextInItsFirstPass) {
    for (const DialogMessage& message : DialogMessages) {
        auto editor = testing::makeEditor();
        editor->shell.dialogState = message.state;
        dispatchDialog(*editor);
        EXPECT_EQ(editor->shell.dialogState, message.state);
        const std::string row = textAt(WorkPage, 11, 1, 80);
        EXPECT_NE(row.find(std::string(message.text)), std::string::npos)
            << message.state << ": " << row;
    }
}

TEST(DialogTable, AnUnbuiltDialogClosesOnItsFirstPassAndDropsWhatWaits) {
    auto editor = testing::makeEditor();
    editor->shell.dialogState = InsertMasterCommandsDialog;
    editor->shell.pendingAction = MakeCxeAction; // the master-command dialog's first choice
    editor->dialog.dialogWords[3] = 7;
    editor->dialog.dialogTexts[0] = "typed";
    closeUnbuiltDialog(*editor);
    EXPECT_EQ(editor->shell.dialogState, MainScreenState);
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
    EXPECT_EQ(editor->dialog.dialogWords[3], 0);
    EXPECT_EQ(editor->dialog.dialogTexts[0], "");
}

TEST(DialogTable, EveryStateWithoutItsDialogReturnsToTheMainScreenWithoutDrawing) {
    for (int state = 1; state < DialogStateCount; ++state) {
        if (dialogRoutines(state).handler != closeUnbuiltDialog) continue;
        auto editor = testing::makeEditor();
        editor->shell.dialogState = state;
        editor->shell.pendingAction = NewAction;
        const std::string before = textAt(WorkPage, 11, 1, 80);
        dispatchDialog(*editor);
        EXPECT_EQ(editor->shell.dialogState, MainScreenState) << state;
        EXPECT_EQ(editor->shell.pendingAction, NoAction) << state;
        EXPECT_EQ(textAt(WorkPage, 11, 1, 80), before) << state;
    }
}

TEST(DialogTable, EveryStateHasAHandler) {
    for (int state = 0; state < DialogStateCount; ++state)
        EXPECT_NE(dialogRoutines(state).handler, nullptr) << state;
}

} // namespace
} // namespace music
