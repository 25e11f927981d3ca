// The keyboard piano: 31 keys of the PC keyboard standing for notes 0 (C0) to 30 (F#2).
#pragma once

#include <cstdint>

namespace music {

// The piano's keys in note order, as typed without Shift.
constexpr char PianoKeys[] = "qwertyuiop\\asdfghjkl;'zxcvbnm,.";
constexpr int PianoNotes = 31;

// The note (0..30) of a typed key, compared in lower case; -1 for a key that is no piano key.
int pianoNoteForKey(char key);
// The piano key map of a keyboard scan code: the note number + 1 (1..31), 0 for any other
// code, releases (code + 128) included.
int pianoKeyForScanCode(uint8_t scanCode);

} // namespace music
