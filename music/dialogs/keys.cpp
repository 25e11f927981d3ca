#include "music/dialogs/keys.h"

#include <cctype>

namespace music {

uint8_t letterScanCode(char letter) {
    // Scan codes of the letter keys in keyboard order: the QWERTY row from 16, the home row
    // from 30, the bottom row from 44.
    static constexpr const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static constexpr uint8_t firstCode[] = {16, 30, 44};
    const char upper = char(std::toupper(uint8_t(letter)));
    for (int row = 0; row < 3; ++row)
        for (int at = 0; rows[row][at] != '\0'; ++at)
            if (rows[row][at] == upper) return uint8_t(firstCode[row] + at);
    return 0;
}

} // namespace music
