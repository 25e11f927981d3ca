// The frame every dialog draws first: help-line marker, shadow, body, double frame, title.
#pragma once

#include <string>

namespace music {

struct Editor;

// The window spans rows top..bottom and columns left..right; the shadow falls one row lower
// and two columns to the right. The title is centred on row top between the frame's tees.
// The body's blanks take `bodyForeground` when it is given (the frame and title keep
// `foreground`).
void DrawDialogFrame(Editor& editor, int top, int left, int bottom, int right, int foreground,
                     int background, const std::string& title, int bodyForeground = -1);

// A check box "[ ]" with an "X" when checked, from (row, column).
void DrawCheckBox(int row, int column, bool checked, int foreground, int background);
// A radio choice "( )" with the inverse bullet (character 8) when chosen.
void DrawRadioChoice(int row, int column, bool chosen, int foreground, int background);

} // namespace music
