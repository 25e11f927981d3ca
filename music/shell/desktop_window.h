// The music editor on the desktop: its window title and icon, and the window's close button.
#pragma once

#include <cstdint>
#include <string>

namespace music {

struct Editor;

constexpr char ProgramTitle[] = "Velora Music Editor";

// "Velora Music Editor - DEMO1.CAS", with " *" after the name while the project is modified.
std::string windowTitleFor(const Editor& editor);

// The program's icon, size x size pixels (0xAARRGGBB): a note on a blue tile. The window shows
// it, and the build turns it into the PNG files the desktop menus show.
void drawProgramIcon(uint32_t* argb, int size);

// Names the window and gives it the icon (at start-up).
void showProgramIdentity(const Editor& editor);
// Once per pass: the title follows the open file and its modified mark.
void updateWindowTitle(const Editor& editor);

// The window's close button, as FILE > Exit: the save question when the project is modified.
// While a dialog is open (the save question too) it does nothing: the dialog is answered
// first, and only the program's own answer ends it.
void closeFromWindow(Editor& editor);

} // namespace music
