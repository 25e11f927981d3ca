/*
 * Turns the piano of a dialog into a choice of note. The handler plays it on each pass and, while
 * it has the focus, stores the note in chosenNote, which the drawing then lights.
 */
#include "music/insert/piano_field.h"

#include "music/dialogs/dialog_controls.h"
#include "music/record/piano_draw.h"
#include "music/record/piano_handler.h"
#include "music/state/cells.h"
#include "music/state/editor.h"
#include "music/state/piano.h"

namespace music {

void runPianoField(Editor& editor) {
    PianoHandler(editor);
    if (editor.dialog.controls.focus != 0) return;
    const InputState& input = editor.input;
    int16_t& note = editor.dialog.piano.chosenNote;
    // Keys count from 1, with 0 for no piano key, so key 1 is note 0.
    if (const int key = pianoKeyForScanCode(input.lastScanCode)) note = int16_t(key - 1);
    // Checked after the keyboard, so the mouse wins when both are held. Column PianoColumn + 24 is
    // note 24.
    if (input.mouseButton > 0 && input.mouseRow >= PianoKeysTopRow &&
        input.mouseRow <= PianoBottomRow && input.mouseColumn >= PianoColumn &&
        input.mouseColumn < PianoColumn + PianoNotes)
        note = int16_t(input.mouseColumn - PianoColumn);
}

void drawPianoField(const Editor& editor, int background) {
    const bool focused = editor.dialog.controls.focus == 0;
    drawPiano({focused ? 15 : 7, background, focused ? 15 : 7, 0});
    const int column = PianoColumn + editor.dialog.piano.chosenNote;
    // Painted after the piano, which would otherwise cover the lit column.
    for (int row = PianoKeysTopRow; row <= PianoBottomRow; ++row) PaintCell(row, column, 15, 9);
}

} // namespace music
