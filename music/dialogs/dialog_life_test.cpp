/*
 * Runs the dialog phases pass by pass with stub routines that log their names in the editor, then
 * checks which one ran and the phase it left.
 */
#include "music/dialogs/dialog_life.h"

#include <gtest/gtest.h>

#include <string>

#include "music/state/test_screen.h"

namespace music {
namespace {

// Each routine leaves its name in text 0, so a test sees which one ran.
void first(Editor& editor) {
    editor.dialog.dialogTexts[0] += "first ";
}
void open(Editor& editor) {
    editor.dialog.dialogTexts[0] += "open ";
    // Stands in for a dialog's own closing rule: Enter requests the close, which runs one pass
    // later.
    if (editor.input.key == "\r") editor.dialog.controls.phase = ClosingPhase;
}
void close(Editor& editor) {
    editor.dialog.dialogTexts[0] += "close ";
}

TEST(DialogLife, FirstPassThenOpenPassesThenTheCloseInThePassAfterTheRequest) {
    auto editor = testing::makeEditor();
    const DialogLife life{first, open, close};
    // The last phase stays at ClosingPhase because the stub close resets nothing; a dialog's close
    // has to do that itself.
    const struct {
        const char* key;
        const char* ran;
        int phase;
    } passes[] = {
        {"", "first ", OpenPhase},
        {"", "open ", OpenPhase},
        {"\r", "open ", ClosingPhase},
        {"", "close ", ClosingPhase},
    };
    for (const auto& pass : passes) {
        // Cleared before each pass, since the stubs append to the text.
        editor->dialog.dialogTexts[0].clear();
        editor->input.key = pass.key;
        runDialogLife(*editor, life);
        EXPECT_EQ(editor->dialog.dialogTexts[0], pass.ran);
        EXPECT_EQ(editor->dialog.controls.phase, pass.phase) << pass.ran;
    }
}

// With a null firstPass, the Enter of the very first pass already requests the close.
TEST(DialogLife, WithoutAFirstPassRoutineTheFirstPassReadsInput) {
    auto editor = testing::makeEditor();
    editor->input.key = "\r";
    runDialogLife(*editor, {nullptr, open, close});
    EXPECT_EQ(editor->dialog.dialogTexts[0], "open ");
    EXPECT_EQ(editor->dialog.controls.phase, ClosingPhase);
    runDialogLife(*editor, {nullptr, open, close});
    EXPECT_EQ(editor->dialog.dialogTexts[0], "open close ");
}

} // namespace
} // namespace music
