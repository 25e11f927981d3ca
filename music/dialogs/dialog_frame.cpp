/*
 * Paints a dialog's window in layers, each partly covering the one before, and writes its check
 * boxes and radio choices as three-character texts.
 */
#include "music/dialogs/dialog_frame.h"

#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

void DrawDialogFrame(Editor& editor, int top, int left, int bottom, int right, int foreground,
                     int background, const std::string& title, int bodyForeground) {
    editor.shell.helpLine = "\xFF";
    // Painted first: the body and frame then cover all but two columns at the right and one row
    // below.
    FillBox(top + 1, left + 2, bottom + 1, right + 2, ' ', 0, 0);
    FillBox(top + 1, left, bottom, right, ' ', bodyForeground < 0 ? foreground : bodyForeground,
            background);
    DoubleFrame(top, left, bottom, right, foreground, background);
    // Written after the frame, since it replaces part of the top border.
    CentreText(top, "\xB9 " + title + " \xCC", foreground, background);
}

void DrawCheckBox(int row, int column, bool checked, int foreground, int background) {
    WriteText(WorkPage, row, column, checked ? "[X]" : "[ ]", foreground, background);
}

void DrawRadioChoice(int row, int column, bool chosen, int foreground, int background) {
    WriteText(WorkPage, row, column, chosen ? "(\x08)" : "( )", foreground, background);
}

} // namespace music
