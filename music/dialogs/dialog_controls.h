// What every dialog shares: the focus and closing keys, the mouse rule of its items, the
// focus marks, blinking field cursors and the pressed look of buttons.
#pragma once

#include <cstdint>

namespace music {

struct Editor;

// The space bar went up in this pass.
bool SpaceReleased(const Editor& editor);

// The common keys of a dialog with `itemCount` focus items, the closing buttons last and
// CANCEL the very last. Items from `firstButton` on are buttons: releasing the space bar on
// one turns the key of the pass into Enter. Tab and Shift+Tab cycle the focus (Down and Up
// too when `arrowsMoveFocus`); Enter sets the close request to 2; Esc moves the focus to
// CANCEL and sets it to 2.
void ApplyDialogKeys(Editor& editor, int itemCount, int firstButton, bool arrowsMoveFocus,
                     int16_t& closeRequest);

// A focused check box toggles when the space bar is released.
void ToggleOnSpaceRelease(const Editor& editor, int16_t& checkBox);

// The mouse rule of a dialog's items, once per pass. `hover` is the item under the pointer
// counted from 1 (0 for none); a release over one of the two last items after a press on an
// item sets the close request to 2.
void DialogPointer(Editor& editor, int16_t& focus, int itemCount, int16_t& closeRequest, int hover);

// Focus mark of a button, check box or radio group: its two bracket cells in the bright
// foreground on 13 (on the dialog's body colour in the dialogs that ask for it).
void MarkBrackets(int row, int leftColumn, int rightColumn, int foreground, int background = 13);
// The focused field's cursor cell: 15 on 9 while bit 4 of the frame counter is set; a text
// field in overwrite mode (`textField` with Insert lock on) uses background 12.
void BlinkFieldCursor(const Editor& editor, int row, int column, bool textField);
// While the left button or the space bar is down, inverts the item's rectangle (rows and
// columns from 1) when it is the item in PressedLook.
void ShowPressedLook(const Editor& editor, int item, int top, int left, int bottom, int right);
bool buttonOrSpaceDown(const Editor& editor);

} // namespace music
