/*
 * Marks the focused button's brackets first and then inverts whichever button is pressed, so the
 * inversion also covers the marked cells.
 */
#include "music/dialogs/button_pair.h"

#include "music/dialogs/dialog_controls.h"
#include "music/state/editor.h"

namespace music {

void drawButtonPairMarks(const Editor& editor, const ButtonPair& buttons, int okItem,
                         int foreground, int background) {
    const int focus = editor.dialog.controls.focus;
    if (focus == okItem)
        MarkBrackets(buttons.row, buttons.okLeft, buttons.okRight, foreground, background);
    if (focus == okItem + 1)
        MarkBrackets(buttons.row, buttons.cancelLeft, buttons.cancelRight, foreground, background);
    // Focus counts from 0 but pressed items from 1: with okItem 1, OK is focus 1 and pressed item
    // 2.
    ShowPressedLook(editor, okItem + 1, buttons.row, buttons.okLeft, buttons.row, buttons.okRight);
    ShowPressedLook(editor, okItem + 2, buttons.row, buttons.cancelLeft, buttons.row,
                    buttons.cancelRight);
}

} // namespace music
