#include "music/record/button_pointer.h"

#include "music/dialogs/dialog_controls.h"
#include "music/dialogs/dialog_life.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

int buttonPointer(Editor& editor, int hover, int closeItem, int16_t& phase) {
    const InputState& input = editor.input;
    int16_t& focus = editor.dialog.controls.focus;
    int16_t& pressed = editor.dialog.controls.pressed;
    if (input.mouseButton == 1 && hover != 0) {
        focus = int16_t(hover - 1);
        pressed = int16_t(hover);
    }
    int16_t& look = editor.dialog.controls.pressedLook;
    look = int16_t(hover > 0 && pressed == hover && input.mouseButton != 0 ? hover : 0);
    if (input.space != 0) look = int16_t(focus + 1);
    if (input.mouseButton != -1 || pressed == 0) return 0;
    const int clicked = pressed == hover ? hover : 0;
    if (clicked == closeItem + 1)
        phase = ClosingPhase;
    else
        pressed = 0;
    return clicked;
}

void markFocusedItem(int focus, std::span<const FocusMark> marks) {
    for (const FocusMark& mark : marks) {
        if (mark.item != focus) continue;
        PaintCell(mark.row, mark.left, 15, 9);
        PaintCell(mark.row, mark.right, 15, 9);
    }
}

} // namespace music
