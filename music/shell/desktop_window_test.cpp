/*
 * Checks the title text, the close button's effect on the editor state and the icon's pixels. No
 * test starts the kit: each works on a new Editor or a plain pixel buffer and reads the result
 * from there.
 */
#include "music/shell/desktop_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "music/state/dialog_state.h"
#include "music/state/editor.h"

namespace music {
namespace {

TEST(DesktopWindow, TitleNamesTheOpenFileAndMarksChanges) {
    const struct {
        const char* projectName;
        bool modified;
        const char* title;
    } cases[] = {
        {"DEMO1.CAS", false, "Velora Music Editor - DEMO1.CAS"},
        {"DEMO1.CAS", true, "Velora Music Editor - DEMO1.CAS *"},
        {"SONGS\\TUNE.CAS", false, "Velora Music Editor - TUNE.CAS"},
        {"(UNTITLED)", true, "Velora Music Editor - (UNTITLED) *"},
    };
    // A new editor for each case keeps one case's name and modified mark out of the next.
    for (const auto& c : cases) {
        auto editor = std::make_unique<Editor>();
        editor->store.projectName = c.projectName;
        editor->store.modified = c.modified;
        EXPECT_EQ(windowTitleFor(*editor), c.title);
    }
}

TEST(DesktopWindow, CloseButtonAsksFromTheMainScreenOnlyAndNeverTwice) {
    auto editor = std::make_unique<Editor>();
    // A modified project makes the exit stop at the save question, which is the open dialog the
    // second click needs.
    editor->store.modified = true;
    editor->menu.menu = FileMenu;
    editor->menu.menuItem = 2;
    closeFromWindow(*editor);
    EXPECT_EQ(editor->shell.pendingAction, ExitAction);
    const int question = editor->shell.dialogState;
    EXPECT_EQ(question, SaveQuestion);
    EXPECT_EQ(editor->menu.menu, NoMenu); // the pulled-down menu closed
    // Cleared so that a second run of the exit would show: it would set ExitAction again.
    editor->shell.pendingAction = NoAction;
    closeFromWindow(*editor); // a second click while the question is open
    EXPECT_EQ(editor->shell.dialogState, question);
    EXPECT_EQ(editor->shell.pendingAction, NoAction);
}

TEST(DesktopWindow, IconIsATileWithClearCornersAtEverySize) {
    for (int size : {16, 32, 48, 64, 128}) {
        // The fill value has alpha 0x12, neither clear nor opaque, so a pixel the drawing skipped
        // fails the alpha check below.
        std::vector<uint32_t> icon(size * size, 0x12345678);
        drawProgramIcon(icon.data(), size);
        EXPECT_EQ(icon[0] >> 24, 0u) << size; // corners see through
        EXPECT_EQ(icon[size * size - 1] >> 24, 0u) << size;
        int opaque = 0;
        int white = 0;
        for (uint32_t pixel : icon) {
            opaque += (pixel >> 24) == 0xFF;
            white += pixel == 0xFFFFFFFF;
            EXPECT_TRUE((pixel >> 24) == 0 || (pixel >> 24) == 0xFF);
        }
        // The rounded tile is 0.92 wide and covers about 83 percent of the square, which leaves
        // some room above three quarters.
        EXPECT_GT(opaque, size * size * 3 / 4) << size;
        // Integer division: at size 16 the limit is 256 / 50 = 5, so at least 6 pixels must be
        // white.
        EXPECT_GT(white, size * size / 50) << size; // the note shows
    }
}

} // namespace
} // namespace music
