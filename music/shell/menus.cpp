// The menu bar's keyboard and mouse handling, run first on the main screen.
#include <cstdlib>

#include "kit/input/pass_keys.h"
#include "music/shell/menu_table.h"
#include "music/shell/screen.h"
#include "music/state/editor.h"

namespace music {

namespace {

// The menu number is negative while Alt is held down on an open menu; its absolute value is the
// title.
int titleOf(const MenuState& menu) {
    return std::abs(menu.menu);
}
// NoMenu and MenuBarArmed both lie below FileMenu.
bool titleSelected(const MenuState& menu) {
    return titleOf(menu) >= FileMenu;
}
// An item of -1 still counts as pulled down, with nothing highlighted.
bool pulledDown(const MenuState& menu) {
    return titleSelected(menu) && menu.menuItem != 0;
}

void closeMenu(MenuState& menu) {
    menu = MenuState{};
}

void pullDown(MenuState& menu, int title) {
    menu.menu = title;
    menu.menuItem = 1;
}

// Closes the menu and performs the item, unless the item's condition fails: then the menu
// stays as it is.
void execute(Editor& editor, int title, int item) {
    const MenuItemEntry& entry = menuEntry(title).items[item - 1];
    // Closing and clearing come before perform, because many items leave a key of their own in the
    // input; clearing afterwards would wipe it out.
    if (entry.available && !entry.available(editor)) return;
    closeMenu(editor.menu);
    editor.input.key.clear();
    entry.perform(editor);
}

// Indexing the letters this way needs FileMenu, EditMenu and MusicMenu to be consecutive numbers.
int titleForLetter(const std::string& key) {
    for (int title : {FileMenu, EditMenu, MusicMenu}) {
        const char letter = "FEM"[title - FileMenu];
        if (key.size() == 1 && (key[0] == letter || key[0] == letter + ('a' - 'A'))) return title;
        if (kit::isExtended(key, kit::letterScanCode(letter))) return title;
    }
    return NoMenu;
}

// Acts on the passes where Alt goes down (1) and comes up (-1). With no menu, pressing arms the
// bar and releasing selects FILE. On an open menu, pressing negates the number; releasing then
// goes back to the FILE title if an item was highlighted, or else closes the menu. A letter typed
// in between stores a positive title, so the release leaves that menu alone.
void altKey(Editor& editor) {
    MenuState& menu = editor.menu;
    if (editor.input.alt == 1) {
        menu.menu = menu.menu != NoMenu ? -std::abs(menu.menu) : MenuBarArmed;
    } else if (editor.input.alt == -1) {
        if (menu.menu < 0) {
            if (menu.menuItem > 0) {
                menu.menu = FileMenu;
                menu.menuItem = 0;
            } else {
                closeMenu(menu);
            }
        } else if (menu.menu == MenuBarArmed) {
            menu.menu = FileMenu;
        }
    }
}

void keyboard(Editor& editor) {
    MenuState& menu = editor.menu;
    std::string& key = editor.input.key;
    // On a title without its list Enter is turned into Down, which pulls the list further below.
    if (titleSelected(menu) && menu.menuItem == 0 && kit::isChar(key, kit::EnterKey))
        key = kit::extendedKey(kit::DownKey);
    altKey(editor);
    if (kit::isChar(key, kit::EscapeKey)) {
        // The key stays, so that Shift+Esc still leaves the program.
        closeMenu(menu);
        return;
    }
    const int title = titleOf(menu);
    const bool upOrDown = kit::isExtended(key, kit::UpKey) || kit::isExtended(key, kit::DownKey);
    if (title != NoMenu && !pulledDown(menu)) {
        int pull = titleForLetter(key);
        if (pull == NoMenu && upOrDown && titleSelected(menu)) pull = title;
        if (pull != NoMenu) {
            pullDown(menu, pull);
            key.clear();
        }
    } else if (pulledDown(menu)) {
        const int count = menuEntry(title).itemCount;
        if (kit::isExtended(key, kit::UpKey)) {
            // The comparison with 1 also covers -1, so Up from a list with no highlight goes to
            // the last item.
            menu.menuItem = menu.menuItem <= 1 ? count : menu.menuItem - 1;
            key.clear();
        } else if (kit::isExtended(key, kit::DownKey)) {
            menu.menuItem = menu.menuItem < 1 || menu.menuItem >= count ? 1 : menu.menuItem + 1;
            key.clear();
        } else if (const int item = hotItem(title, key)) {
            execute(editor, title, item);
        } else if (kit::isChar(key, kit::EnterKey) && menu.menuItem >= 1) {
            execute(editor, title, menu.menuItem);
        }
    }
    const bool left = kit::isExtended(key, kit::LeftKey),
               right = kit::isExtended(key, kit::RightKey);
    // Arrows are ignored while a mouse button is held, since the pointer then decides what is
    // selected.
    if ((left || right) && editor.input.mouseButton <= 0 && titleSelected(menu)) {
        const int step = right ? 1 : 2; // three titles: two steps forward is one back
        // Left from FILE gives (0 + 2) % 3 = 2, the Music menu. The sign is kept below so that
        // releasing Alt still has its effect.
        const int next = FileMenu + (titleOf(menu) - FileMenu + step) % 3;
        menu.menu = menu.menu < 0 ? -next : next;
        if (menu.menuItem != 0) menu.menuItem = 1;
        key.clear();
    }
}

void mouse(Editor& editor) {
    MenuState& menu = editor.menu;
    const InputState& input = editor.input;
    const int row = input.mouseRow, column = input.mouseColumn;
    const int titleUnder = row == 1 ? titleAtColumn(column) : NoMenu;
    if (input.mouseButton == 1) {
        if (titleUnder != NoMenu) {
            // A press just selects the title and hides its list; the release on the title pulls it
            // down.
            menu.menu = titleUnder;
            menu.menuItem = 0;
        } else if (row > 1 && menu.menu != NoMenu &&
                   !(pulledDown(menu) && insideMenu(titleOf(menu), row, column))) {
            closeMenu(menu);
        }
    }
    // While the button is down the highlight follows the pointer; on row 1 the list stays open
    // without one.
    if (input.mouseButton > 0 && pulledDown(menu))
        menu.menuItem = row == 1 ? -1 : itemAt(titleOf(menu), row, column);
    if (input.mouseButton == -1 && titleSelected(menu)) {
        if (titleUnder != NoMenu) {
            pullDown(menu, titleUnder);
        } else if (pulledDown(menu)) {
            const int item = itemAt(titleOf(menu), row, column);
            if (item > 0)
                execute(editor, titleOf(menu), item);
            else
                closeMenu(menu);
        }
    }
}

} // namespace

// An armed bar counts as open too, which keeps its letters from reaching editingKeys.
bool menuOpen(const Editor& editor) {
    return editor.menu.menu != NoMenu;
}

// Returns whether a menu is still active after this pass, so a pass that has just performed an
// item returns false. The keyboard goes first, and the mouse then works on the menu state it
// leaves.
bool menuHandler(Editor& editor) {
    // A drag of the event list's scroll bar owns the mouse until the button goes up.
    if (!editor.input.scrollDrag) {
        keyboard(editor);
        mouse(editor);
    }
    const MenuState& menu = editor.menu;
    if (pulledDown(menu) && menu.menuItem > 0)
        editor.shell.helpLine = menuItemHelp(editor, titleOf(menu), menu.menuItem);
    return menu.menu != NoMenu || menu.menuItem != 0;
}

} // namespace music
