/*
 * Turns one pass of keyboard and mouse input into changes of a dialog's focus, its pressed item
 * and its close request. The key and pointer routines write that state, and the drawing helpers
 * only read it to colour cells. Nothing closes here: a request is just the value 2 left for the
 * caller's next step.
 */
#include "music/dialogs/dialog_controls.h"

#include "kit/input/pass_keys.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

bool SpaceReleased(const Editor& editor) {
    return editor.input.space == -1;
}

bool buttonOrSpaceDown(const Editor& editor) {
    return editor.input.mouseButton > 0 || editor.input.space > 0;
}

void ApplyDialogKeys(Editor& editor, int itemCount, int firstButton, bool arrowsMoveFocus,
                     int16_t& closeRequest) {
    std::string& key = editor.input.key;
    int16_t& focus = editor.dialog.controls.focus;
    // Must come before the key tests below, so that the Enter made here sets the close request in
    // the same pass.
    if (SpaceReleased(editor) && focus >= firstButton) key = kit::charKey(kit::EnterKey);
    if (itemCount <= 0) return;
    if (kit::isChar(key, kit::TabKey) || (arrowsMoveFocus && kit::isExtended(key, kit::DownKey))) {
        focus = int16_t((focus + 1) % itemCount);
    } else if (kit::isExtended(key, kit::ShiftTab) ||
               (arrowsMoveFocus && kit::isExtended(key, kit::UpKey))) {
        // Adding itemCount - 1 steps back without going negative: with 3 items, focus 0 gives 2.
        focus = int16_t((focus + itemCount - 1) % itemCount);
    } else if (kit::isChar(key, kit::EnterKey)) {
        closeRequest = 2;
    } else if (kit::isChar(key, kit::EscapeKey)) {
        focus = int16_t(itemCount - 1);
        closeRequest = 2;
    }
}

void ToggleOnSpaceRelease(const Editor& editor, int16_t& checkBox) {
    if (SpaceReleased(editor)) checkBox = int16_t(checkBox == 0 ? 1 : 0);
}

void DialogPointer(Editor& editor, int16_t& focus, int itemCount, int16_t& closeRequest,
                   int hover) {
    const int button = editor.input.mouseButton;
    int16_t& pressed = editor.dialog.controls.pressed;
    int16_t& pressedLook = editor.dialog.controls.pressedLook;
    // A press over no item leaves both the focus and the pressed item as they were.
    if (button == 1 && hover != 0) {
        focus = int16_t(hover - 1);
        pressed = int16_t(hover);
    }
    pressedLook = int16_t(hover > 0 && pressed == hover && button != 0 ? hover : 0);
    // The space bar overrides the mouse and presses the focused item, wherever the pointer is.
    if (editor.input.space != 0) pressedLook = int16_t(focus + 1);
    if (button == -1 && pressed != 0) {
        // With 3 items, hover 2 or 3 closes; hover 0 or 1 only forgets the press.
        if (hover > itemCount - 2)
            closeRequest = 2;
        else
            pressed = 0;
    }
}

void MarkBrackets(int row, int leftColumn, int rightColumn, int foreground, int background) {
    PaintCell(row, leftColumn, foreground, background);
    PaintCell(row, rightColumn, foreground, background);
}

void BlinkFieldCursor(const Editor& editor, int row, int column, bool textField) {
    // Bit 4 flips every 16 counts, so counters 16..31 paint the cursor and 32..47 leave the cell
    // alone.
    if ((editor.dialog.frameCounter & 0x10) == 0) return;
    PaintCell(row, column, 15, textField && editor.input.insertLock ? 12 : 9);
}

void ShowPressedLook(const Editor& editor, int item, int top, int left, int bottom, int right) {
    if (item == 0 || editor.dialog.controls.pressedLook != item || !buttonOrSpaceDown(editor))
        return;
    // InvertCells counts rows and columns from 0, hence the four subtractions.
    InvertCells(top - 1, left - 1, bottom - 1, right - 1);
}

} // namespace music
