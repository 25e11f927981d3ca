/*
 * Checks the table from both sides: message states are dispatched and must draw their text at
 * once, and each state number is looked up for its handler.
 */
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
        // The whole row of 80 columns is searched, so the text's starting column does not matter.
        const std::string row = textAt(WorkPage, 11, 1, 80);
        EXPECT_NE(row.find(std::string(message.text)), std::string::npos)
            << message.state << ": " << row;
    }
}

// Painters are left out because nullptr is allowed for them, as on the main screen.
TEST(DialogTable, EveryStateHasAHandler) {
    for (int state = 0; state < DialogStateCount; ++state)
        EXPECT_NE(dialogRoutines(state).handler, nullptr) << state;
}

} // namespace
} // namespace music
