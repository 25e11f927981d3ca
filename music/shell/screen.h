// The music editor's screen: title, background page, menus, status fields, help line, pointer.
#pragma once

namespace music {

struct Editor;

// Start-up: the title animation, then the static background drawn once onto page 2.
void drawTitleAnimation(Editor& editor);
void drawBackgroundPage(Editor& editor);

// Pass step 1: the help line for the playing state.
void setHelpLine(Editor& editor);
// Pass step 5 on the main screen: the menu handler. Returns true while a menu is open or an item
// is highlighted, so the main-screen handler and the editing keys are skipped.
bool menuHandler(Editor& editor);
bool menuOpen(const Editor& editor);
// Pass steps 8..10.
void drawStatus(Editor& editor);
void drawMenus(Editor& editor);
void drawPointer(Editor& editor);

} // namespace music
