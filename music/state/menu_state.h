// Which menu of the menu bar is armed, selected or pulled down, and its highlighted item.
#pragma once

namespace music {

enum MenuTitle { NoMenu = 0, MenuBarArmed = 1, FileMenu = 2, EditMenu = 3, MusicMenu = 4 };

struct MenuState {
    // One of MenuTitle; negated when Alt went down again while it was open.
    int menu = NoMenu;
    // 0 title only (nothing pulled down), -1 list pulled down with the pointer in the bar or
    // outside the list, 1..n the highlighted item of the pulled-down list.
    int menuItem = 0;
};

} // namespace music
