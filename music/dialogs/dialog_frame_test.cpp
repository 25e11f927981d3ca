/*
 * Draws windows, titles and choice marks on a test screen and reads characters and attributes
 * back. Cells just inside and just outside an edge are compared, which pins down both the extent
 * of each layer and the order in which they are drawn.
 */
#include "music/dialogs/dialog_frame.h"

#include <gtest/gtest.h>

#include "music/dialogs/dialog_controls.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

using testing::attributeAt;
using testing::textAt;

TEST(DialogFrame, ShadowBodyFrameTitleAndHelpMarker) {
    auto editor = testing::makeEditor();
    DrawDialogFrame(*editor, 8, 20, 18, 60, 7, 5, "QUANTIZE EVENTS");
    EXPECT_EQ(editor->shell.helpLine, "\xFF");
    const std::string title = "\xB9 QUANTIZE EVENTS \xCC";
    // The title with blanks and tees is 19 characters long, so it starts at column 40 - 9 = 31.
    EXPECT_EQ(textAt(WorkPage, 8, 40 - int(title.size()) / 2, int(title.size())), title);
    EXPECT_EQ(textAt(WorkPage, 8, 20, 2), "\xC9\xCD");
    EXPECT_EQ(textAt(WorkPage, 18, 59, 2), "\xCD\xBC");
    EXPECT_EQ(textAt(WorkPage, 12, 21, 3), "   ");
    // Foreground 7 on background 5; the body colour was not given and falls back to the frame's.
    EXPECT_EQ(attributeAt(WorkPage, 12, 21), 0x57);
    EXPECT_EQ(attributeAt(WorkPage, 19, 62), 0x00); // shadow corner
    EXPECT_EQ(attributeAt(WorkPage, 9, 62), 0x00);
    // The shadow starts one row below the window's top, so row 8 keeps the screen's 0x07.
    EXPECT_EQ(attributeAt(WorkPage, 8, 62), 0x07);  // above the shadow
    EXPECT_EQ(attributeAt(WorkPage, 19, 21), 0x07); // left of the shadow
}

// A window whose body differs from its frame (fill, colours), with a title placed by column
// whose tees keep the frame's colour.
TEST(DialogFrame, WindowOfItsOwnLookAndATitleAtAColumn) {
    auto editor = testing::makeEditor();
    // Frame 15 on 9, body 1 on 1 with a solid fill character, so that frame and body cannot be
    // mistaken for each other.
    DrawDialogWindow(*editor, 5, 22, 20, 54, {15, 9, 1, 1, '\xDB'});
    DrawDialogTitle(5, 30, "STEP", 7, 15, 9);
    EXPECT_EQ(editor->shell.helpLine, "\xFF");
    EXPECT_EQ(textAt(WorkPage, 12, 23, 2), "\xDB\xDB");
    EXPECT_EQ(attributeAt(WorkPage, 12, 23), 0x11);
    EXPECT_EQ(attributeAt(WorkPage, 12, 22), 0x9F); // the frame
    EXPECT_EQ(textAt(WorkPage, 5, 22, 1), "\xC9");
    EXPECT_EQ(textAt(WorkPage, 5, 30, 8), "\xB9 STEP \xCC");
    EXPECT_EQ(attributeAt(WorkPage, 5, 30), 0x9F);
    // The tees stand at 30 and 37 with the title text at 32..35, so column 32 shows colour 7 and
    // the tees 15.
    EXPECT_EQ(attributeAt(WorkPage, 5, 32), 0x97);
    EXPECT_EQ(attributeAt(WorkPage, 5, 37), 0x9F);
    EXPECT_EQ(textAt(WorkPage, 5, 38, 1), "\xCD");  // the frame goes on after the tee
    EXPECT_EQ(attributeAt(WorkPage, 21, 56), 0x00); // shadow corner
}

TEST(DialogFrame, CheckBoxesAndRadioChoices) {
    auto editor = testing::makeEditor();
    DrawCheckBox(10, 30, true, 15, 5);
    DrawCheckBox(11, 30, false, 15, 5);
    DrawRadioChoice(12, 30, true, 15, 5);
    DrawRadioChoice(13, 30, false, 15, 5);
    EXPECT_EQ(textAt(WorkPage, 10, 30, 3), "[X]");
    EXPECT_EQ(textAt(WorkPage, 11, 30, 3), "[ ]");
    EXPECT_EQ(textAt(WorkPage, 12, 30, 3), "(\x08)");
    EXPECT_EQ(textAt(WorkPage, 13, 30, 3), "( )");

    int16_t box = 0;
    // A held space bar must not toggle, or the box would flip on every pass until the release.
    editor->input.space = 2;
    ToggleOnSpaceRelease(*editor, box);
    EXPECT_EQ(box, 0);
    editor->input.space = -1;
    ToggleOnSpaceRelease(*editor, box);
    EXPECT_EQ(box, 1);
    // The input is unchanged, so a second call toggles again: the routine relies on being called
    // once per pass.
    ToggleOnSpaceRelease(*editor, box);
    EXPECT_EQ(box, 0);
}

} // namespace
} // namespace music
