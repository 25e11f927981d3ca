// The scroll pad of modes 2 to 5: sixteen arrow buttons that move the view over the level
// while held, and the read-out of the view's position.
#pragma once

#include "level/controls/editor.h"
#include "level/data/editor_state.h"
#include "level/data/level_settings.h"

namespace level {

// The pad takes the pointer inside this box while it is shown.
constexpr int ScrollPadLeft = 221;
constexpr int ScrollPadTop = 93;
constexpr int ScrollPadRight = 298;
constexpr int ScrollPadBottom = 170;
constexpr int ScrollPadNone = 17; // the result when no arrow is held

constexpr bool onScrollPad(int x, int y) {
    return x >= ScrollPadLeft && x <= ScrollPadRight && y >= ScrollPadTop && y <= ScrollPadBottom;
}

// The arrow held at (x, y): 1..8 along the bottom row (left 4..1 pixels, right 1..4), 9..16
// down the right column (up 4..1, down 1..4). An arrow counts only while the left button is
// held past its first pass; otherwise ScrollPadNone.
int scrollPadButton(int x, int y, int leftState);

// Moves the view by the button's step and keeps ScrollX within 0..(SectorsAcross - 1) x 288
// and ScrollY within 0..(SectorsDown - 1) x 160, whatever the button.
void applyScrollPad(EditorState& state, const LevelSettings& settings, int button);

// The pad's input for this pass (call it only while the pad is shown and the pointer is on
// it): the view moves and the arrow held becomes both the hot and the active id.
void scrollPadInput(Editor& editor);

// The pad with the held arrow pressed, and the read-out of the view's position.
void drawScrollPad(const Editor& editor);

} // namespace level
