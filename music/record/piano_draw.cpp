/*
 * Draws the piano as text on the work page: computer key letters on top, shaded key columns below,
 * and note names on the bottom row.
 */
#include "music/record/piano_draw.h"

#include <cctype>
#include <string>

#include "music/record/piano_handler.h"
#include "music/state/cells.h"
#include "music/state/editor.h"
#include "music/state/piano.h"

namespace music {

namespace {

constexpr char NoteNames[] = "C#D#EF#G#A#BC#D#EF#G#A#BC#D#EF#";
constexpr char NaturalKey = '\xB2'; // medium shade

} // namespace

void drawPiano(const PianoColours& colours) {
    std::string letters(PianoKeys);
    // The cast keeps the argument within the range toupper accepts, even where char is signed.
    for (char& letter : letters) letter = char(std::toupper(uint8_t(letter)));
    WriteText(WorkPage, PianoTopRow, PianoColumn, letters, colours.lettersForeground,
              colours.lettersBackground);
    std::string pattern(NoteNames);
    // Each character is one column, so "C#D" becomes shade, blank, shade and stays aligned with
    // the names.
    for (char& key : pattern) key = key == '#' ? ' ' : NaturalKey;
    // Stops short of the bottom row, which the names fill.
    for (int row = PianoKeysTopRow; row < PianoBottomRow; ++row)
        WriteText(WorkPage, row, PianoColumn, pattern, colours.keysForeground,
                  colours.keysBackground);
    WriteText(WorkPage, PianoBottomRow, PianoColumn, NoteNames, colours.keysForeground,
              colours.keysBackground);
}

} // namespace music
