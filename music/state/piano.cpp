#include "music/state/piano.h"

#include <cctype>
#include <cstring>

namespace music {

int pianoNoteForKey(char key) {
    const char lower = char(std::tolower(uint8_t(key)));
    if (lower == 0) return -1;
    const char* at = std::strchr(PianoKeys, lower);
    return at ? int(at - PianoKeys) : -1;
}

int pianoKeyForScanCode(uint8_t scanCode) {
    // Scan codes of the four key rows: Q..P, A..', Z..., and the backslash between them.
    if (scanCode >= 16 && scanCode <= 25) return scanCode - 15;
    if (scanCode == 43) return 11;
    if (scanCode >= 30 && scanCode <= 40) return scanCode - 18;
    if (scanCode >= 44 && scanCode <= 52) return scanCode - 21;
    return 0;
}

} // namespace music
