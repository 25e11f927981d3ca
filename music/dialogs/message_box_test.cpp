/*
 * Drives the message box pass by pass with hand-set input and reads the result from the dialog
 * state and the characters and colours on the work page. Input stays set between passes, so a test
 * has to clear a key or a release itself.
 */
#include "music/dialogs/message_box.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

using testing::attributeAt;
using testing::textAt;

class MessageBox : public ::testing::Test {
  protected:
    std::unique_ptr<Editor> editor = testing::makeEditor();

    // State 13 selects the message whose text the drawing test expects.
    void SetUp() override { editor->shell.dialogState = 13; }
    // One pass of the open message: handler, then painter while it is still open.
    void pass() {
        messageBoxHandler(*editor);
        if (editor->shell.dialogState != 0) messageBoxPainter(*editor);
    }
};

TEST_F(MessageBox, DrawsShadowBoxFrameTitleAndButton) {
    pass();
    const std::string title = "\xB9 Not enough memory on selected track \xCC";
    // The framed title is 39 characters long, so centring starts it at column 40 - 19 = 21.
    EXPECT_EQ(textAt(WorkPage, 11, 40 - int(title.size()) / 2, int(title.size())), title);
    EXPECT_EQ(textAt(WorkPage, 11, 13, 1), "\xC9");
    EXPECT_EQ(textAt(WorkPage, 15, 67, 1), "\xBC");
    EXPECT_EQ(textAt(WorkPage, 14, 36, 8), "<  OK  >");
    // White 15 on red 4 is 4 x 16 + 15 = 0x4F; the pressed look swaps the halves to 0xF4.
    EXPECT_EQ(attributeAt(WorkPage, 14, 36), 0x4F);
    EXPECT_EQ(attributeAt(WorkPage, 13, 20), 0x4F);
    // Shadow: one row lower and two columns to the right, black.
    EXPECT_EQ(attributeAt(WorkPage, 16, 69), 0x00);
    EXPECT_EQ(attributeAt(WorkPage, 12, 68), 0x00);
    EXPECT_EQ(attributeAt(WorkPage, 16, 14), 0x07); // left of the shadow: untouched
    EXPECT_EQ(editor->shell.helpLine, "\xFF");
}

TEST_F(MessageBox, EnterAndEscCloseOnTheNextPass) {
    for (uint8_t key : {kit::EnterKey, kit::EscapeKey}) {
        editor->shell.dialogState = 2;
        editor->input.key = kit::charKey(key);
        pass();
        EXPECT_EQ(editor->shell.dialogState, 2);
        // With the key gone, only the phase kept from the first pass can close the box.
        editor->input.key.clear();
        pass();
        EXPECT_EQ(editor->shell.dialogState, 0);
        EXPECT_TRUE(editor->dialog.controls == music::DialogControls{});
    }
}

TEST_F(MessageBox, SpaceHeldShowsOkPressedAndReleaseCloses) {
    editor->input.space = 2;
    pass();
    EXPECT_EQ(attributeAt(WorkPage, 14, 36), 0xF4);
    EXPECT_EQ(attributeAt(WorkPage, 14, 43), 0xF4);
    // Column 44 is the first one right of the button and must keep its colours.
    EXPECT_EQ(attributeAt(WorkPage, 14, 44), 0x4F);
    // -1 stands for the pass in which Space is released; the pass after it does the closing.
    editor->input.space = -1;
    pass();
    editor->input.space = 0;
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
}

TEST_F(MessageBox, ClickOnOkClosesButAReleaseElsewhereDoesNot) {
    editor->input.mouseRow = 14;
    editor->input.mouseColumn = 40;
    editor->input.mouseButton = 1;
    pass();
    EXPECT_EQ(attributeAt(WorkPage, 14, 40), 0xF4);
    // The press began on the button, but the release at column 50 is outside 36 to 43, so the box
    // stays open.
    editor->input.mouseColumn = 50;
    editor->input.mouseButton = -1;
    pass();
    editor->input.mouseButton = 0;
    pass();
    EXPECT_EQ(editor->shell.dialogState, 13);

    // Column 43 is the button's last cell, which proves that the right edge is included.
    editor->input.mouseColumn = 43;
    editor->input.mouseButton = 1;
    pass();
    editor->input.mouseButton = -1;
    pass();
    editor->input.mouseButton = 0;
    pass();
    EXPECT_EQ(editor->shell.dialogState, 0);
}

} // namespace
} // namespace music
