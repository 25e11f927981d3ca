// The three pull-down menus: where they sit, their items, hot keys, help texts and actions.
#pragma once

#include <string>

namespace music {

struct Editor;

constexpr int MaxMenuItems = 10;

struct MenuItemEntry {
    int row;
    int hotIndex;     // index of the hot letter in the item's text
    uint8_t shortcut; // character or scan code of the item's shortcut key, 0 for none
    bool shortcutIsExtended;
    const char* help;
    // Condition that must hold for the item to act; nullptr: always. When it fails the
    // menu stays open.
    bool (*available)(const Editor&);
    void (*perform)(Editor&);
};

struct MenuEntry {
    int top, left, bottom, right; // the frame
    int titleLeft, titleRight;    // the title's columns on row 1
    int itemCount;
    MenuItemEntry items[MaxMenuItems];
    int separators[4]; // rows, 0 past the last one
};

// The menu of title FileMenu, EditMenu or MusicMenu.
const MenuEntry& menuEntry(int title);
// An item's text and help text as shown now (the Load Sample item names the current track).
std::string menuItemText(const Editor& editor, int title, int item);
std::string menuItemHelp(const Editor& editor, int title, int item);
// The title under column `column` of row 1, or NoMenu.
int titleAtColumn(int column);
// The item of the pulled-down menu `title` at (row, column): 1..n, or -1 for its frame, a
// separator or a place outside it.
int itemAt(int title, int row, int column);
bool insideMenu(int title, int row, int column);
// The item whose hot key (letter in either case, Alt+letter or shortcut) is `key`; 0 none.
int hotItem(int title, const std::string& key);

} // namespace music
