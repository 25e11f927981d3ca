/*
 * Drives the unload dialog through its handler and painter, one pass at a time, with keys and
 * space bar set by hand. The fixture opens the kit in a scratch folder and names slots 3 and 4.
 * Whether a BLANK file stands in that folder decides if closing unloads the ticked slots or
 * reports an error.
 */
#include "music/edit/unload_dialog.h"

#include <algorithm>

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "music/edit/edit_test_support.h"
#include "music/store/store_test_support.h"

namespace music {
namespace {

// The editor with the kit open in a scratch folder that is its start-up directory.
class UnloadDialog : public testing::InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        kit::backend::addSubsystem(kit::sound::soundSubsystem());
        ASSERT_EQ(kit::init(1, 17, 0), 0);
        editor = testing::makeEditor();
        std::string directory = "C:" + folder.string() + "\\";
        std::replace(directory.begin(), directory.end(), '/', '\\');
        editor->shell.startupDirectory = directory;
        editor->store.sampleNames[3] = "DRUM.WAV";
        editor->store.sampleNames[4] = "BELL.WAV";
    }
    void TearDown() override {
        kit::close();
        InTempFolder::TearDown();
    }
    // One pass of the open dialog, as the shell dispatches it.
    void pass(const std::string& key = "", int space = 0) {
        // Both inputs are set anew, so a key or a space release lasts for one pass.
        editor->input.key = key;
        editor->input.space = space;
        unloadSamplesHandler(*editor);
        if (editor->shell.dialogState == UnloadSamplesDialog) unloadSamplesPainter(*editor);
    }
    // Opens the dialog and ticks the slots given by their hexadecimal digit.
    void openAndTick(const std::string& digits) {
        editor->shell.dialogState = UnloadSamplesDialog;
        pass();
        for (const char digit : digits) {
            // The digit and the release need separate passes: openPass toggles the tick before it
            // applies the key, so together they would tick the row highlighted before.
            pass(std::string(1, digit));
            pass("", -1); // the space bar goes up on the list
        }
    }

    std::unique_ptr<Editor> editor;
};

TEST_F(UnloadDialog, AMissingPlaceholderIsReportedAndTheEditorKeepsTheProject) {
    openAndTick("34");
    EXPECT_EQ(editor->dialog.dialogTexts[1].substr(3, 2), std::string("\x01\x01"));
    pass(kit::charKey(kit::EnterKey));
    pass(); // the close: BLANK is not there
    EXPECT_EQ(editor->shell.dialogState, UnloadSamplesDialog);
    EXPECT_EQ(testing::textAt(WorkPage, 11, 29, 22), "\xB9 Blank file missing \xCC");
    EXPECT_EQ(editor->store.sampleNames[3], "DRUM.WAV");
    EXPECT_EQ(editor->store.sampleNames[4], "BELL.WAV");
    EXPECT_FALSE(editor->store.modified);
    // This Enter answers the message box, and the pass after it returns to the main screen.
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, MainScreenState);
    EXPECT_FALSE(editor->dialog.unload.showingMessage);
}

TEST_F(UnloadDialog, WithThePlaceholderTheTickedSlotsAreEmptied) {
    // The scratch folder is the start-up directory, so the close finds this file.
    write("BLANK", std::vector<uint8_t>(321, 128));
    openAndTick("4");
    pass(kit::charKey(kit::EnterKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, MainScreenState);
    EXPECT_EQ(editor->store.sampleNames[3], "DRUM.WAV");
    EXPECT_EQ(editor->store.sampleNames[4], "");
    EXPECT_TRUE(editor->store.modified);
}

TEST_F(UnloadDialog, SpaceOnAButtonClosesAndEscNeverApplies) {
    write("BLANK", std::vector<uint8_t>(321, 128));
    openAndTick("3");
    pass(kit::charKey(kit::TabKey)); // OK
    pass("", -1);
    pass();
    EXPECT_EQ(editor->shell.dialogState, MainScreenState);
    EXPECT_EQ(editor->store.sampleNames[3], "");

    // The focus is on OK when Esc comes, yet slot 4 keeps its name. Slot 3 was emptied by the
    // first half, so the second half needs slot 4 to show this.
    openAndTick("4");
    pass(kit::charKey(kit::TabKey));
    pass(kit::charKey(kit::EscapeKey));
    pass();
    EXPECT_EQ(editor->shell.dialogState, MainScreenState);
    EXPECT_EQ(editor->store.sampleNames[4], "BELL.WAV");
}

} // namespace
} // namespace music
