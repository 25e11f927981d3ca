// Drawing the on-screen keyboard: the key letters, the black-and-white key pattern and the
// note names, from column 23.
#pragma once

namespace music {

struct PianoColours {
    int lettersForeground, lettersBackground; // row 6
    int keysForeground, keysBackground;       // rows 7..10
};

void drawPiano(const PianoColours& colours);

} // namespace music
