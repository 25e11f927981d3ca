#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/cxe/cxe_format.h"
#include "music/cxe/cxe_test_support.h"
#include "music/dialogs/file_dialog_test_support.h"
#include "music/dialogs/reset_dialog.h"
#include "music/shell/actions.h"
#include "music/store/cas_file.h"

namespace music {
namespace {

using testing::casFile;

// The file dialog's commands as the shell carries them out after the dialog's handler.
class FileDialog : public testing::DialogFolder {
  protected:
    void SetUp() override {
        DialogFolder::SetUp();
        carryOut = carryOutRequest;
    }
};

TEST_F(FileDialog, OpenLoadsTheProjectOrLeavesTheMessage) {
    write("GOOD.CAS", casFile("GOOD"));
    write("BAD.CAS", {'n', 'o', 't'});
    struct Case {
        std::string typed;
        int state;
        std::string description;
    };
    const Case cases[] = {
        {"good.cas", 0, "GOOD"}, {"BAD.CAS", 2, UntitledName}, {"NONE.CAS", 1, UntitledName}};
    for (const Case& c : cases) {
        open(OpenCasDialog);
        editor->dialog.dialogTexts[FileNameText] = "  " + c.typed;
        pass(kit::charKey(kit::EnterKey));
        pass();
        EXPECT_EQ(editor->shell.dialogState, c.state) << c.typed;
        EXPECT_EQ(editor->store.description, c.description) << c.typed;
        ResetDialog(*editor);
        editor->shell.dialogState = 0;
    }
}

// A project whose sample is not beside it (saved into another folder) opens with the message
// "File not found or bad format"; the editor keeps running and the name stays for the save.
TEST_F(FileDialog, OpenOfAProjectWithoutItsSamplesKeepsTheProjectAndTheNames) {
    std::vector<uint8_t> bytes = casFile("AWAY");
    const std::string name = "DRUMS.WAV";
    std::copy(name.begin(), name.end(), bytes.begin() + 8 + 12 * 3);
    write("AWAY.CAS", bytes);
    open(OpenCasDialog);
    editor->dialog.dialogTexts[FileNameText] = "AWAY.CAS";
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, messageStateFor(StoreOutcome::FileNotFound));
    EXPECT_EQ(editor->store.description, "AWAY");
    EXPECT_EQ(editor->store.projectName, "AWAY.CAS");
    EXPECT_EQ(editor->store.sampleNames[3], "DRUMS.WAV");
}

// Play and test after Make CXE File: a sample the CXE names that is not beside it shows the
// message instead of ending the editor.
TEST_F(FileDialog, PlayingACxeWithoutItsSamplesShowsTheMessage) {
    write("SONG.CXE", music::testing::cxeFileBytes({"GONE.WAV"}, {0}));
    editor->store.projectName = "SONG.CAS";
    editor->shell.request = {PlayCxeRequest, "SONG.CXE"};
    carryOutRequest(*editor);
    EXPECT_EQ(editor->shell.dialogState, messageStateFor(StoreOutcome::FileNotFound));
    EXPECT_EQ(editor->store.projectName, "SONG.CAS");
    EXPECT_TRUE(editor->store.sampleNames[0].empty());
}

TEST_F(FileDialog, SaveAsWritesANewFileUnderTheTypedNameWithoutItsBlanks) {
    editor->shell.pendingAction = ExitAction;
    open(SaveCasAsDialog);
    editor->dialog.dialogTexts[FileNameText] = "   new.cas";
    focus(OkFocus);
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
    EXPECT_EQ(read("NEW.CAS").size(), size_t(CasHeaderSize));
    EXPECT_EQ(editor->store.projectName, "NEW.CAS");
    EXPECT_EQ(editor->shell.pendingAction, ExitAction); // runs once the dialog has closed
}

TEST_F(FileDialog, AFailedSaveKeepsTheMessageAndDropsTheWaitingAction) {
    editor->shell.pendingAction = NewAction;
    editor->store.modified = true;
    open(SaveCasAsDialog);
    editor->dialog.dialogTexts[FileNameText] = "NOFOLDER\\X.CAS";
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, 2);
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
    EXPECT_TRUE(editor->store.modified);
}

} // namespace
} // namespace music
