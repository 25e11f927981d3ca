// Drawing the menu bar's titles and the pulled-down list.
#include <cstdlib>

#include "music/shell/menu_table.h"
#include "music/shell/screen.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

// Code page 437 line pieces; the tees join a separator to the single-line frame at either end.
constexpr uint8_t TeeRight = 195, Horizontal = 196, TeeLeft = 180;

// Rows and columns here count from 1, while InvertCells counts from 0.
void swapColours(int row, int left, int right) {
    InvertCells(row - 1, left - 1, row - 1, right - 1);
}

// The shadow is painted first, one row down and two columns right, so that the box painted next
// leaves just its lower and right edges showing.
void drawList(const Editor& editor, int title, int highlighted) {
    const MenuEntry& entry = menuEntry(title);
    FillBox(entry.top + 1, entry.left + 2, entry.bottom + 1, entry.right + 2, ' ', 0, 0);
    FillBox(entry.top, entry.left, entry.bottom, entry.right, ' ', 7, 1);
    SingleFrame(entry.top, entry.left, entry.bottom, entry.right, 7, 1);
    const int inner = entry.right - entry.left - 1;
    for (int row : entry.separators) {
        if (row == 0) break;
        WriteText(WorkPage, row, entry.left,
                  char(TeeRight) + std::string(size_t(inner), char(Horizontal)) + char(TeeLeft), 7,
                  1);
    }
    for (int item = 1; item <= entry.itemCount; ++item) {
        const MenuItemEntry& info = entry.items[item - 1];
        const int column = entry.left + 2;
        WriteText(WorkPage, info.row, column, menuItemText(editor, title, item), 7, 1);
        PaintCell(info.row, column + info.hotIndex, 15, 1);
    }
    // The five characters cover [OFF] exactly: the item's text starts at column 17 and the bracket
    // is its 13th character, hence column 29.
    if (title == MusicMenu && editor.playback.autoRepeat) {
        WriteText(WorkPage, 4, 29, "[ON] ", 7, 1);
    }
    // Done last because it swaps the colours already in the cells, hot letter included. With -1,
    // the value for a mouse off the items, the list is drawn without a highlight.
    if (highlighted > 0)
        swapColours(entry.items[highlighted - 1].row, entry.left + 1, entry.right - 1);
}

} // namespace

void drawMenus(Editor& editor) {
    const MenuState& menu = editor.menu;
    const int title = std::abs(menu.menu);
    if (title == NoMenu) return;
    // While the bar waits for a title, the titles' letters F, E and M stand out.
    if (menu.menuItem == 0) {
        for (int each : {FileMenu, EditMenu, MusicMenu})
            if (each != title) PaintCell(1, menuEntry(each).titleLeft + 1, 15, 0);
    }
    // An armed bar has no selected title yet, and menuEntry would answer with the Music menu for
    // it.
    if (title < FileMenu) return;
    const MenuEntry& entry = menuEntry(title);
    swapColours(1, entry.titleLeft, entry.titleRight);
    if (menu.menuItem != 0) drawList(editor, title, menu.menuItem);
}

} // namespace music
