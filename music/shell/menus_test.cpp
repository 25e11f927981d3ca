/*
 * Drives the menus one pass at a time with made-up keys, Alt steps and mouse events, then checks
 * the menu state, the key left in the input and the dialog or action requested. The fixture keeps
 * one editor per test and advances the Alt and button states between passes, so a test can play a
 * whole press, hold and release. The last tests draw the menus on WorkPage and read characters and
 * colours back from its cells.
 */
#include <gtest/gtest.h>

#include "kit/input/pass_keys.h"
#include "music/edit/clipboard_undo.h"
#include "music/shell/menu_table.h"
#include "music/shell/screen.h"
#include "music/state/cells.h"
#include "music/state/test_screen.h"

namespace music {
namespace {

using testing::attributeAt;
using testing::textAt;

// The references point into the editor, so it has to be declared before them: members are
// initialised in order of declaration.
class Menus : public ::testing::Test {
  protected:
    std::unique_ptr<Editor> editor = testing::makeEditor();
    MenuState& menu = editor->menu;
    InputState& input = editor->input;

    // One pass of the menu handler with this key; Alt and the mouse button step as set.
    bool pass(const std::string& key = "") {
        input.key = key;
        const bool active = menuHandler(*editor);
        // The values 1 and -1 mark the single pass in which Alt or the button changes. Afterwards
        // they become 2 for held and 0 for up; without this step the next call would look like a
        // second press or release.
        if (input.alt == 1) input.alt = 2;
        if (input.alt == -1) input.alt = 0;
        if (input.mouseButton == 1) input.mouseButton = 2;
        if (input.mouseButton == -1) input.mouseButton = 0;
        return active;
    }
    void altDown() {
        input.alt = 1;
        pass();
    }
    void altUp() {
        input.alt = -1;
        pass();
    }
    // Sets the state directly, so a test can start from an open list without the keys or clicks
    // that lead there.
    void pullDown(int title) {
        menu.menu = title;
        menu.menuItem = 1;
    }
    // Changes the count alone, which is enough for the item conditions, as they look at nothing
    // else in the track.
    void giveTrackEvents(int count) {
        editor->store.tracks[editor->store.currentTrack].eventCount = count;
    }
    static std::string ext(uint8_t scan) { return kit::extendedKey(scan); }
    static std::string alt(char letter) { return kit::extendedKey(kit::letterScanCode(letter)); }
    // Runs its pass without a key and drops the handler's result.
    void mouse(int button, int row, int column) {
        input.mouseButton = button;
        input.mouseRow = row;
        input.mouseColumn = column;
        pass();
    }
};

// Goes from the armed bar to the FILE title, to its list and back to no menu, with item 0 on the
// title and item 1 once Down has pulled the list.
TEST_F(Menus, AltAloneSelectsFileDownPullsItAndEscClosesIt) {
    altDown();
    EXPECT_EQ(menu.menu, MenuBarArmed);
    altUp();
    EXPECT_EQ(menu.menu, FileMenu);
    EXPECT_EQ(menu.menuItem, 0);
    EXPECT_TRUE(pass(ext(kit::DownKey)));
    EXPECT_EQ(menu.menu, FileMenu);
    EXPECT_EQ(menu.menuItem, 1);
    EXPECT_TRUE(input.key.empty());
    EXPECT_EQ(menuItemText(*editor, FileMenu, 1), "New CAS");
    EXPECT_EQ(editor->shell.helpLine, "Clears current CAS from memory");
    // False means that no menu is active after the Esc.
    EXPECT_FALSE(pass(kit::charKey(kit::EscapeKey)));
    EXPECT_EQ(menu.menu, NoMenu);
    EXPECT_EQ(menu.menuItem, 0);
}

TEST_F(Menus, AltAgainOnAnOpenMenu) {
    altDown();
    altUp();
    altDown(); // on the selected title with nothing highlighted: closes
    // The minus sign marks Alt held on an open menu; the release below decides between closing it
    // and returning to FILE.
    EXPECT_EQ(menu.menu, -FileMenu);
    altUp();
    EXPECT_EQ(menu.menu, NoMenu);

    pullDown(EditMenu);
    menu.menuItem = 3;
    altDown(); // on a highlighted item: back to the FILE title
    altUp();
    EXPECT_EQ(menu.menu, FileMenu);
    EXPECT_EQ(menu.menuItem, 0);
}

// The letter stores a positive title while Alt is still down, so the release finds neither a
// negative number nor an armed bar and changes nothing.
TEST_F(Menus, HoldingAltAndPressingALetterPullsThatMenu) {
    altDown();
    pass(alt('M'));
    EXPECT_EQ(menu.menu, MusicMenu);
    EXPECT_EQ(menu.menuItem, 1);
    altUp();
    EXPECT_EQ(menu.menu, MusicMenu);
    EXPECT_EQ(menu.menuItem, 1);
}

TEST_F(Menus, EnterOnATitleActsAsDownAndUpDownWrap) {
    menu.menu = EditMenu;
    pass(kit::charKey(kit::EnterKey));
    EXPECT_EQ(menu.menuItem, 1);
    pass(ext(kit::UpKey));
    // Up from item 1 wraps to the last of the seven Edit items, and Down wraps back.
    EXPECT_EQ(menu.menuItem, 7);
    pass(ext(kit::DownKey));
    EXPECT_EQ(menu.menuItem, 1);
}

TEST_F(Menus, LeftAndRightWrapAndKeepAPulledListAtItsFirstItem) {
    pullDown(FileMenu);
    menu.menuItem = 4;
    pass(ext(kit::LeftKey));
    // Left from the first title wraps to the last, and the list opens at item 1 although item 4
    // was highlighted before.
    EXPECT_EQ(menu.menu, MusicMenu);
    EXPECT_EQ(menu.menuItem, 1);
    pass(ext(kit::RightKey));
    EXPECT_EQ(menu.menu, FileMenu);
    menu.menuItem = 0;
    pass(ext(kit::RightKey));
    EXPECT_EQ(menu.menu, EditMenu);
    // With just a title selected, the arrows move along the bar without pulling a list.
    EXPECT_EQ(menu.menuItem, 0);
    input.mouseButton = 2; // not while the button is down
    input.key = ext(kit::RightKey);
    menuHandler(*editor);
    EXPECT_EQ(menu.menu, EditMenu);
}

// The Undo item restores the snapshot itself, whichever pane has the focus; it leaves no key
// for the track view.
TEST_F(Menus, UndoRestoresTheSnapshotFromEveryPane) {
    editor->store.currentTrack = 2;
    // Both the plain letter and Alt+letter must reach the item.
    for (const std::string& key : {std::string("u"), alt('U')}) {
        giveTrackEvents(5);
        // The snapshot is taken at 5 events and the count then drops to 3, so a count of 5
        // afterwards proves that the restore took place.
        TakeUndo(editor->store, 2);
        giveTrackEvents(3);
        editor->trackView.focusedPane = InsertPane;
        pullDown(EditMenu);
        // Failures print the key's last byte as a number, since Alt and function keys are not
        // readable text.
        EXPECT_FALSE(pass(key)) << int(key.back());
        EXPECT_EQ(editor->store.tracks[2].eventCount, 5) << int(key.back());
        EXPECT_EQ(editor->store.undo.trackPlusOne, 0);
        EXPECT_TRUE(input.key.empty());
        EXPECT_EQ(menu.menu, NoMenu);
    }
}

TEST_F(Menus, EditHotKeysPerformTheTrackViewKeys) {
    struct Case {
        std::string key;
        std::string performed;
    };
    // Copy and Cut need events and Paste needs a filled clipboard; otherwise the menu would stay
    // open and leave the typed key in the input.
    giveTrackEvents(5);
    editor->store.undo.trackPlusOne = 2;
    editor->store.clipboard.clipCount = 1;
    const std::vector<Case> cases = {
        {alt('T'), kit::charKey(kit::CtrlX)},
        {"T", kit::charKey(kit::CtrlX)},
        {"c", kit::charKey(kit::CtrlC)},
        {"D", ext(kit::DeleteKey)},
        {ext(kit::DeleteKey), ext(kit::DeleteKey)},
        {"p", kit::charKey(kit::CtrlV)},
        {"A", kit::charKey(kit::CtrlA)},
    };
    for (const Case& c : cases) {
        pullDown(EditMenu);
        EXPECT_FALSE(pass(c.key)) << int(c.key.back());
        EXPECT_EQ(input.key, c.performed) << int(c.key.back());
        EXPECT_EQ(menu.menu, NoMenu);
    }
}

// A new editor has no events, no snapshot and an empty clipboard, so the five conditional items
// are refused.
TEST_F(Menus, EditItemsWhoseConditionFailsLeaveTheMenuOpen) {
    for (const std::string& key : {std::string("C"), std::string("T"), std::string("S"),
                                   std::string("U"), std::string("P")}) {
        pullDown(EditMenu);
        // True because the refused item leaves the menu active.
        EXPECT_TRUE(pass(key)) << key;
        EXPECT_EQ(menu.menu, EditMenu) << key;
        EXPECT_EQ(editor->shell.dialogState, 0);
    }
    // Delete always acts.
    EXPECT_FALSE(pass("d"));
    EXPECT_EQ(input.key, ext(kit::DeleteKey));
    EXPECT_EQ(menu.menu, NoMenu);
}

TEST_F(Menus, SelectSegmentOpensItsDialogWhenTheTrackHoldsEvents) {
    giveTrackEvents(3);
    pullDown(EditMenu);
    pass(kit::charKey(kit::CtrlS));
    EXPECT_EQ(editor->shell.dialogState, 15);
    // This item opens a dialog instead of passing a key on, so the input stays empty after execute
    // has cleared it.
    EXPECT_TRUE(input.key.empty());
}

TEST_F(Menus, MusicAltKeysPerformTheFunctionKeys) {
    pullDown(MusicMenu);
    pass(alt('A'));
    EXPECT_EQ(input.key, ext(kit::F3));
    pullDown(MusicMenu);
    pass(alt('T'));
    EXPECT_EQ(input.key, ext(kit::F4));
    pullDown(MusicMenu);
    // The letter e belongs to Tempo Test, because T already means Time Signature, as the step
    // above shows.
    pass("e");
    EXPECT_EQ(input.key, ext(kit::F11));
    pullDown(MusicMenu);
    // Item 9 is Measure Transpose, and Enter performs the highlighted item just as its hot key
    // would.
    menu.menuItem = 9;
    pass(kit::charKey(kit::EnterKey));
    EXPECT_EQ(input.key, ext(kit::F10));
}

TEST_F(Menus, LoadSampleWithTheMasterTrackCurrentMakesTrackOneCurrent) {
    editor->store.currentTrack = MasterTrack;
    EXPECT_EQ(menuItemText(*editor, FileMenu, 5), "Load Sample #1...");
    pullDown(FileMenu);
    menu.menuItem = 5;
    // A pass without a key performs nothing; it refreshes the help line for the highlighted item.
    pass();
    EXPECT_EQ(editor->shell.helpLine, "Load WAV file #1 into memory for CAS");
    pass("l");
    // Performing the item has moved the current track from the master track to 1, the number shown
    // before.
    EXPECT_EQ(editor->store.currentTrack, 1);
    EXPECT_EQ(editor->shell.dialogState, 10);
    editor->store.currentTrack = 12;
    EXPECT_EQ(menuItemText(*editor, FileMenu, 5), "Load Sample #12..");
}

TEST_F(Menus, FileItemsReachTheShell) {
    pullDown(FileMenu);
    pass(alt('A'));
    EXPECT_EQ(editor->shell.dialogState, 9);
    // Cleared so that the next expected state can come only from the next item.
    editor->shell.dialogState = 0;
    pullDown(FileMenu);
    pass("U");
    EXPECT_EQ(editor->shell.dialogState, 11);
    editor->shell.dialogState = 0;
    pullDown(FileMenu);
    pass("x");
    // Exit and New are merely recorded here; runPendingAction carries them out, and menuHandler
    // does not call it.
    EXPECT_EQ(editor->shell.pendingAction, ExitAction);
    pullDown(FileMenu);
    pass("N");
    EXPECT_EQ(editor->shell.pendingAction, NewAction);
}

TEST_F(Menus, MouseClickOnATitlePullsItAndReleaseOnAnItemExecutesIt) {
    giveTrackEvents(2);
    // Column 10 lies within EDIT's columns 9 to 14. The press selects the title, and the release
    // pulls its list.
    mouse(1, 1, 10);
    EXPECT_EQ(menu.menu, EditMenu);
    EXPECT_EQ(menu.menuItem, 0);
    mouse(-1, 1, 10);
    EXPECT_EQ(menu.menuItem, 1);
    // Row 9 holds the sixth item although it is the seventh row of the list, because row 8 is a
    // separator.
    mouse(1, 9, 20); // Select All
    EXPECT_EQ(menu.menuItem, 6);
    mouse(2, 8, 20); // the separator highlights nothing
    EXPECT_EQ(menu.menuItem, -1);
    mouse(2, 9, 20);
    EXPECT_EQ(menu.menuItem, 6);
    // The handler is called directly to see its result; row and column are still those of the last
    // move, on Select All.
    input.mouseButton = -1;
    EXPECT_FALSE(menuHandler(*editor));
    EXPECT_EQ(input.key, kit::charKey(kit::CtrlA));
    EXPECT_EQ(menu.menu, NoMenu);
}

TEST_F(Menus, MouseReleaseAwayFromTheItemsAndPressOutsideClose) {
    mouse(1, 1, 4);
    mouse(-1, 1, 4);
    // Row 7 is a separator inside the File frame, so the press does not count as outside, but the
    // release finds no item and closes the menu.
    mouse(1, 7, 10); // a press inside the list keeps it
    EXPECT_EQ(menu.menu, FileMenu);
    mouse(-1, 7, 10); // released on a separator
    EXPECT_EQ(menu.menu, NoMenu);

    pullDown(MusicMenu);
    // Row 20, column 60 is beyond the Music frame, which ends at row 13 and column 42.
    mouse(1, 20, 60);
    EXPECT_EQ(menu.menu, NoMenu);
}

TEST_F(Menus, NothingRunsWhileTheScrollBarIsDragged) {
    input.scrollDrag = true;
    // Without the drag this Alt press would arm the bar.
    input.alt = 1;
    EXPECT_FALSE(pass());
    EXPECT_EQ(menu.menu, NoMenu);
}

TEST_F(Menus, PulledDownFileMenuIsDrawnWithShadowHotLettersAndHighlight) {
    pullDown(FileMenu);
    menu.menuItem = 4;
    drawMenus(*editor);
    // The strings are code page 437 line characters: the frame's corners, then the tees where the
    // separator on row 7 meets its sides.
    EXPECT_EQ(textAt(WorkPage, 2, 3, 3), "\xDA\xC4\xC4");
    EXPECT_EQ(textAt(WorkPage, 16, 23, 1), "\xD9");
    EXPECT_EQ(textAt(WorkPage, 7, 3, 3), "\xC3\xC4\xC4");
    EXPECT_EQ(textAt(WorkPage, 7, 23, 1), "\xB4");
    EXPECT_EQ(textAt(WorkPage, 3, 5, 7), "New CAS");
    EXPECT_EQ(textAt(WorkPage, 8, 5, 17), "Load Sample #1...");
    // The high hex digit of an attribute is the background and the low one the text colour: 0x1F
    // is 15 on 1 and 0x17 is 7 on 1.
    EXPECT_EQ(attributeAt(WorkPage, 3, 5), 0x1F); // hot letter N
    EXPECT_EQ(attributeAt(WorkPage, 3, 6), 0x17);
    EXPECT_EQ(attributeAt(WorkPage, 15, 6), 0x1F); // the x of Exit
    // Save As... highlighted across the inner width, its hot A swapped too.
    EXPECT_EQ(attributeAt(WorkPage, 6, 4), 0x71);
    EXPECT_EQ(attributeAt(WorkPage, 6, 22), 0x71);
    // The hot letter was 0x1F before the highlight swapped its two digits.
    EXPECT_EQ(attributeAt(WorkPage, 6, 10), 0xF1);
    // The frame itself is not part of the highlight, which starts one column further in.
    EXPECT_EQ(attributeAt(WorkPage, 6, 3), 0x17);
    // Shadow one row lower and two columns to the right.
    EXPECT_EQ(attributeAt(WorkPage, 17, 25), 0x00);
    EXPECT_EQ(attributeAt(WorkPage, 3, 24), 0x00);
    // The shadow starts at column 3 + 2 = 5, so column 4 of the row below the frame keeps its old
    // colour.
    EXPECT_EQ(attributeAt(WorkPage, 17, 4), 0x07);
}

TEST_F(Menus, TitlesShowSelectionAndTheArmedBarsLetters) {
    // Starting at column 3 with a blank puts F, E and M at columns 4, 10 and 16, where drawMenus
    // brightens them.
    WriteText(WorkPage, 1, 3, " FILE  EDIT  MUSIC ", 7, 0);
    menu.menu = MenuBarArmed;
    drawMenus(*editor);
    EXPECT_EQ(attributeAt(WorkPage, 1, 4), 0x0F);
    EXPECT_EQ(attributeAt(WorkPage, 1, 10), 0x0F);
    EXPECT_EQ(attributeAt(WorkPage, 1, 16), 0x0F);
    EXPECT_EQ(attributeAt(WorkPage, 1, 5), 0x07);

    // Written again because the first drawing has changed the letters' colours.
    WriteText(WorkPage, 1, 3, " FILE  EDIT  MUSIC ", 7, 0);
    menu.menu = -EditMenu;
    drawMenus(*editor);
    // Column 10 is included: had the selected title's own E been brightened first, it would read
    // 0xF0 here.
    for (int column = 9; column <= 14; ++column) EXPECT_EQ(attributeAt(WorkPage, 1, column), 0x70);
    EXPECT_EQ(attributeAt(WorkPage, 1, 8), 0x07);
    EXPECT_EQ(attributeAt(WorkPage, 1, 4), 0x0F);
}

TEST_F(Menus, AutoRepeatOnIsShownInTheMusicMenu) {
    pullDown(MusicMenu);
    menu.menuItem = 2;
    drawMenus(*editor);
    EXPECT_EQ(textAt(WorkPage, 4, 17, 24), "Auto Repeat [OFF]     F3");
    editor->playback.autoRepeat = true;
    drawMenus(*editor);
    // The blank after [ON] makes up for the shorter word, so F3 keeps its place at the right.
    EXPECT_EQ(textAt(WorkPage, 4, 17, 24), "Auto Repeat [ON]      F3");
    pass();
    EXPECT_EQ(editor->shell.helpLine,
              "Auto repeat will override `Stop Music' event for your purposes");
}

} // namespace
} // namespace music
