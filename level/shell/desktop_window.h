// The level editor on the desktop: its window title and icon.
#pragma once

#include <cstdint>
#include <string>

#include "level/data/level_data.h"

namespace level {

constexpr char ProgramTitle[] = "Velora Level Editor";

// The level in memory, by its text and where it lies, with " *" while changes are unsaved:
// "Velora Level Editor - Ashgrove gate (Ashgrove City, sector 3,4) *". A level without text
// is named by its place alone.
std::string windowTitleFor(const LevelData& data);

// The program's icon, size x size pixels (0xAARRGGBB): a landscape of tiles on a rounded
// plate. The window shows it, and the build turns it into the PNG files the desktop menus show.
void drawProgramIcon(uint32_t* argb, int size);

// Names the window and gives it the icon (at start-up, before any level is loaded).
void showProgramIdentity();
// Once per pass: the title follows the level in memory and its unsaved mark.
void updateWindowTitle(const LevelData& data);

} // namespace level
