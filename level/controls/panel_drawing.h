// Pieces the modes' panels share: the three-ring panel frame, arrow icons, and the 8 x 8
// check and radio boxes of interface page D.
#pragma once

#include "level/data/level_data.h"

namespace level {

enum ArrowIcon : int { ArrowLeft = 0, ArrowUp = 2, ArrowRight = 4, ArrowDown = 6 };

// Outlines (x1 - a, y1 - a)-(x2 + a, y2 + a) in colour 6 - a for a = 0, 1, 2.
void drawPanelFrame(int x1, int y1, int x2, int y2);

// The arrow icon at (x, y); the pressed image is the next one.
void drawArrow(const LevelData& data, ArrowIcon icon, int x, int y, bool pressed);

// The radio box of interface page D, empty or selected.
void drawRadioBox(int x, int y, bool selected);
// The check box of interface page D, empty or ticked.
void drawCheckBox(int x, int y, bool ticked);

// The row of a choice list (rows 10 pixels high from y 64, x 96..184) that is chosen:
// outlined in colour 0 and filled with colour 226.
void drawChosenRow(int row);

// The choice list row under the pointer: (y - 64) div 10.
constexpr int choiceRow(int y) {
    return (y - 64) / 10;
}

} // namespace level
