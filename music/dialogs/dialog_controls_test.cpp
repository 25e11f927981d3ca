/*
 * Drives the shared dialog controls with hand-set input and checks focus, close request and screen
 * attributes. The fixture aliases two fields inside the editor, so whatever the routines change
 * there is seen directly by the expectations. Mouse tests go through DialogPointer one pass at a
 * time, since a press must be remembered before its release can count. Drawing tests read the
 * attributes back from the work page.
 */
#include "music/dialogs/dialog_controls.h"

#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/dialogs/reset_dialog.h"
#include "music/state/cells.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

// A dialog of three items: a field (0), OK (1) and CANCEL (2) on row 18, as most have.
class DialogControls : public ::testing::Test {
  protected:
    std::unique_ptr<Editor> editor = testing::makeEditor();
    // Both references point into the editor, and members are initialised in declaration order, so
    // the editor has to be declared before them.
    int16_t& focus = editor->dialog.controls.focus;
    // The close request is the dialog's phase itself: a request of 2 is the value that the phase
    // handling takes as closing.
    int16_t& closeRequest = editor->dialog.controls.phase;

    // Gives the item under the pointer counted from 1, from the column alone: 33 is item 2 (OK),
    // 44 is item 3 (CANCEL), and the gap at 38 and 39 is none.
    int hoverAt(int column) const {
        if (column >= 30 && column <= 37) return 2;
        if (column >= 40 && column <= 49) return 3;
        return 0;
    }
    // One pass with the button going down (1), held (2) or going up (-1).
    void pass(int button, int column) {
        editor->input.mouseButton = button;
        editor->input.mouseRow = 18;
        editor->input.mouseColumn = column;
        DialogPointer(*editor, focus, 3, closeRequest, hoverAt(column));
    }
};

// The release only has to land on one of the two buttons, not on the one pressed; the focus stays
// where the press put it.
TEST_F(DialogControls, PressOnOkReleaseOnCancelStillAppliesOk) {
    pass(1, 33);
    EXPECT_EQ(focus, 1);
    EXPECT_EQ(editor->dialog.controls.pressed, 2);
    EXPECT_EQ(editor->dialog.controls.pressedLook, 2);
    // Only button value 1 moves the focus, so dragging over CANCEL with 2 leaves it on OK.
    pass(2, 44);
    EXPECT_EQ(editor->dialog.controls.pressedLook, 0); // off the pressed button
    pass(-1, 44);
    EXPECT_EQ(closeRequest, 2);
    EXPECT_EQ(focus, 1); // the action follows the focus: OK
}

// Column 60 gives hover 0, which clears the remembered press, so a later release over a button
// would not close either.
TEST_F(DialogControls, ReleaseAwayFromTheButtonsCancelsThePress) {
    pass(1, 33);
    pass(-1, 60);
    EXPECT_EQ(closeRequest, 0);
    EXPECT_EQ(editor->dialog.controls.pressed, 0);
}

// Item 1 is not among the last two of three items, so its release clears the press and requests
// nothing.
TEST_F(DialogControls, PressOnAFieldMovesTheFocusWithoutClosing) {
    focus = 2;
    editor->input.mouseButton = 1;
    DialogPointer(*editor, focus, 3, closeRequest, 1);
    EXPECT_EQ(focus, 0);
    editor->input.mouseButton = -1;
    DialogPointer(*editor, focus, 3, closeRequest, 1);
    EXPECT_EQ(closeRequest, 0);
}

// Covers both halves of a space bar press: the held value goes through the pointer and drawing
// routines, the release through the key routine.
TEST_F(DialogControls, SpaceHeldShowsTheFocusedButtonPressedAndItsReleaseActsAsEnter) {
    focus = 1;
    FillBox(18, 30, 18, 37, '.', 15, 5);
    editor->input.space = 2;
    DialogPointer(*editor, focus, 3, closeRequest, 0);
    EXPECT_EQ(editor->dialog.controls.pressedLook, 2);
    ShowPressedLook(*editor, 2, 18, 30, 18, 37);
    // An attribute holds the background in its high digit: 15 on 5 is 0x5F, and inverting swaps
    // the digits to 0xF5.
    EXPECT_EQ(testing::attributeAt(WorkPage, 18, 30), 0xF5);
    EXPECT_EQ(testing::attributeAt(WorkPage, 18, 37), 0xF5);

    editor->input.space = -1;
    ApplyDialogKeys(*editor, 3, 1, false, closeRequest);
    EXPECT_TRUE(kit::isChar(editor->input.key, kit::EnterKey));
    EXPECT_EQ(closeRequest, 2);
    EXPECT_EQ(focus, 1);
}

// Focus 0 lies below firstButton 1, so the key is left empty and no branch of ApplyDialogKeys
// applies.
TEST_F(DialogControls, SpaceReleaseOnAFieldIsNotEnter) {
    focus = 0;
    editor->input.space = -1;
    ApplyDialogKeys(*editor, 3, 1, false, closeRequest);
    EXPECT_TRUE(editor->input.key.empty());
    EXPECT_EQ(closeRequest, 0);
}

TEST_F(DialogControls, FocusKeysCycleAndEscFocusesCancel) {
    struct Case {
        std::string key;
        bool arrows;
        int16_t focusBefore, focusAfter, close;
    };
    // Wrapping is tested at both ends: Tab from 2 gives 3 % 3 = 0 and Shift+Tab from 0 gives 2 % 3
    // = 2. Down is tried with and without arrows, as it must do nothing when they are off.
    const std::vector<Case> cases = {
        {kit::charKey(kit::TabKey), false, 2, 0, 0},
        {kit::extendedKey(kit::ShiftTab), false, 0, 2, 0},
        {kit::extendedKey(kit::DownKey), false, 0, 0, 0},
        {kit::extendedKey(kit::DownKey), true, 0, 1, 0},
        {kit::extendedKey(kit::UpKey), true, 0, 2, 0},
        {kit::charKey(kit::EnterKey), false, 0, 0, 2},
        {kit::charKey(kit::EscapeKey), false, 0, 2, 2},
    };
    for (const Case& c : cases) {
        focus = c.focusBefore;
        closeRequest = 0;
        editor->input.key = c.key;
        ApplyDialogKeys(*editor, 3, 1, c.arrows, closeRequest);
        // The last byte of the key is printed to tell which case failed.
        EXPECT_EQ(focus, c.focusAfter) << int(c.key.back());
        EXPECT_EQ(closeRequest, c.close) << int(c.key.back());
    }
}

TEST_F(DialogControls, FieldCursorBlinksWithBitFourAndShowsOverwriteMode) {
    struct Case {
        uint8_t counter;
        bool insertLock, textField;
        int attribute;
    };
    // 0x0F and 0x2F have bit 4 clear and expect the untouched 0x07; 0x10 has it set. Insert lock
    // changes the background to 12 only together with textField.
    for (const Case& c : {Case{0x0F, false, true, 0x07}, Case{0x10, false, true, 0x9F},
                          Case{0x10, true, true, 0xCF}, Case{0x10, true, false, 0x9F},
                          Case{0x2F, true, true, 0x07}}) {
        // Called for its effect on the screen, with the returned editor dropped: the last case
        // expects 0x07 where the one before painted 0x9F.
        testing::makeEditor();
        editor->dialog.frameCounter = c.counter;
        editor->input.insertLock = c.insertLock;
        BlinkFieldCursor(*editor, 6, 6, c.textField);
        EXPECT_EQ(testing::attributeAt(WorkPage, 6, 6), c.attribute) << int(c.counter);
    }
}

// Foreground 15 on the default background 13 is 0xDF; column 14 shows that the cells between the
// brackets keep their colours.
TEST_F(DialogControls, FocusedBracketsGetTheMarkColours) {
    MarkBrackets(21, 13, 20, 15);
    EXPECT_EQ(testing::attributeAt(WorkPage, 21, 13), 0xDF);
    EXPECT_EQ(testing::attributeAt(WorkPage, 21, 20), 0xDF);
    EXPECT_EQ(testing::attributeAt(WorkPage, 21, 14), 0x07);
}

// Dirties one value in several parts of the block, so that a part left out of the reset shows up.
TEST_F(DialogControls, ResetDialogClearsTextsControlsAndFieldsButNotThePassCounter) {
    editor->dialog.dialogTexts[17] = "SONG.CAS";
    editor->dialog.insert.cursors[11] = -5;
    editor->dialog.paste.destination = 7;
    editor->dialog.unload.showingMessage = true;
    editor->dialog.noteTranspose.cursors[3] = 2;
    editor->dialog.frameCounter = 200;
    focus = 2;
    ResetDialog(*editor);
    for (const std::string& text : editor->dialog.dialogTexts) EXPECT_TRUE(text.empty());
    EXPECT_EQ(editor->dialog.frameCounter, 200);
    // Comparing with a fresh block, equal but for the counter, also covers fields that are not set
    // above.
    DialogBlock cleared;
    cleared.frameCounter = 200;
    EXPECT_TRUE(editor->dialog == cleared);
}

} // namespace
} // namespace music
