/*
 * Turns one pass of mouse and keyboard input into focus, press and close state for a dialog. That
 * state lives in the editor's dialog controls and carries a press over from one pass to the next
 * until its release. Closing is only requested here, by setting the phase.
 */
#include "music/record/button_pointer.h"

#include "kit/input/pass_keys.h"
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
        // Focus counts from 0 and hover from 1: pressing item 3 gives focus 2 and pressed 3.
        focus = int16_t(hover - 1);
        pressed = int16_t(hover);
    }
    int16_t& look = editor.dialog.controls.pressedLook;
    look = int16_t(hover > 0 && pressed == hover && input.mouseButton != 0 ? hover : 0);
    // Comes after the mouse look so that Space overrides it.
    if (input.space != 0) look = int16_t(focus + 1);
    if (input.mouseButton != -1 || pressed == 0) return 0;
    const int clicked = pressed == hover ? hover : 0;
    // `closeItem` counts from 0, the clicked item from 1.
    if (clicked == closeItem + 1)
        phase = ClosingPhase;
    else
        pressed = 0;
    return clicked;
}

void recordingFocusKeys(Editor& editor, int itemCount) {
    const std::string& key = editor.input.key;
    int16_t& focus = editor.dialog.controls.focus;
    if (kit::isChar(key, kit::EscapeKey)) {
        editor.dialog.controls.phase = ClosingPhase;
    } else if (kit::isChar(key, kit::TabKey) || kit::isExtended(key, kit::DownKey)) {
        focus = int16_t((focus + 1) % itemCount);
    } else if (kit::isExtended(key, kit::ShiftTab) || kit::isExtended(key, kit::UpKey)) {
        // Adding `itemCount` first keeps the remainder from going negative: with 5 items, focus 0
        // moves to 4. `itemCount` must not be 0.
        focus = int16_t((focus + itemCount - 1) % itemCount);
    }
}

void closeOnCloseItem(Editor& editor, int closeItem) {
    if (editor.dialog.controls.focus == closeItem &&
        (kit::isChar(editor.input.key, kit::EnterKey) || SpaceReleased(editor)))
        editor.dialog.controls.phase = ClosingPhase;
}

void markFocusedItem(int focus, std::span<const FocusMark> marks) {
    for (const FocusMark& mark : marks) {
        if (mark.item != focus) continue;
        PaintCell(mark.row, mark.left, 15, 9);
        PaintCell(mark.row, mark.right, 15, 9);
    }
}

} // namespace music
