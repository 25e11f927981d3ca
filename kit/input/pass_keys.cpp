/*
 * Finds a letter's scan code through the key table, lowering it first because single-character
 * names match exactly.
 */
#include "kit/input/pass_keys.h"

#include <cctype>
#include <string_view>

#include "kit/input/key_table.h"

namespace kit {

uint8_t letterScanCode(char letter) {
    if (!std::isalpha(uint8_t(letter))) return 0;
    const char lower = char(std::tolower(uint8_t(letter)));
    const input::Key* key = input::findKey(std::string_view(&lower, 1));
    return key ? key->scanCode : 0;
}

} // namespace kit
