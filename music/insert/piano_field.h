// The piano field of the note and pitch-bend dialogs: the note chosen by a held piano key or
// the mouse while the field has the focus, and the piano drawn with that note lit.
#pragma once

namespace music {

struct Editor;

constexpr int DefaultNote = 24;

// Runs the live piano, then lets a held piano key or the held mouse choose the note while
// the piano has the focus (focus position 0).
void runPianoField(Editor& editor);
void drawPianoField(const Editor& editor, int background);

} // namespace music
