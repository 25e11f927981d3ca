// The frame every dialog draws first: help-line marker, shadow, body, double frame, title.
#pragma once

#include <string>

namespace music {

struct Editor;

// The colours of a dialog's window. The body's blanks (or `fill` characters) take `body` on
// `bodyBackground`, each the frame's colour when left at -1.
struct DialogLook {
    int frame = 7;
    int background = 1;
    int body = -1;
    int bodyBackground = -1;
    char fill = ' ';
};

// The window spans rows top..bottom and columns left..right; the shadow falls one row lower
// and two columns to the right. Marks the help line as a dialog's.
void DrawDialogWindow(Editor& editor, int top, int left, int bottom, int right,
                      const DialogLook& look);
// The window without its frame: the help-line mark, the shadow and the body. A dialog whose
// texts the frame must cut draws them next and its frame (DoubleFrame) after them.
void DrawDialogShadowAndBody(Editor& editor, int top, int left, int bottom, int right,
                             const DialogLook& look);
// The title between the frame's tees, "╣ title ╠", centred on the screen's row.
void DrawCentredTitle(int row, const std::string& title, int foreground, int background);
// The same with the left tee at `column`, the tees in `teeColour` and the title in
// `foreground`.
void DrawDialogTitle(int row, int column, const std::string& title, int foreground, int teeColour,
                     int background);

// The window in `foreground` on `background` with its title centred on row top. The body's
// blanks take `bodyForeground` when it is given (the frame and title keep `foreground`).
void DrawDialogFrame(Editor& editor, int top, int left, int bottom, int right, int foreground,
                     int background, const std::string& title, int bodyForeground = -1);

// A check box "[ ]" with an "X" when checked, from (row, column).
void DrawCheckBox(int row, int column, bool checked, int foreground, int background);
// A radio choice "( )" with the inverse bullet (character 8) when chosen.
void DrawRadioChoice(int row, int column, bool chosen, int foreground, int background);

} // namespace music
